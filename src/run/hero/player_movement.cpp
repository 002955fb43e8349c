/*
 * Moves the hero by the joystick on each physics step and turns its picture, footstep effect and
 * animation to match. Apart from the walk, a bomb's trigger starts a timed push that the frame
 * update carries out, and touching an enemy while blinking lets the hero pass through it for a
 * moment. The picture is chosen by the character index in the player record, and the walk, the
 * blinking and the costume effects all work on the picture chosen last. A picture must therefore
 * be set before the first step, which creation takes care of.
 */
#include "run/hero/player_movement.h"

#include "core/record/player_info.h"
#include "engine/base/clock.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "equipment/characters/character_info.h"
#include "run/game_manager.h"
#include "run/hero/character_detail.h"
#include "run/hero/movement_joystick.h"
#include "run/hero/player_blinking.h"

REGISTER(PlayerMovement)

namespace {

constexpr float kSpeedLimit = 10;
constexpr float kFootstepOffset = 0.2f;
constexpr float kBossWarningDistance = 5;
constexpr int kPassableLayer = 13;
constexpr float kPassTime = 1, kHandScaleTime = 1.2f;  // seconds
constexpr Vec2 kKnockbackLift{0, 0.5f};

}  // namespace

void PlayerMovement::OnCreate() {
    // The components come first, because `SetCharacter` leads to `SetPlayerSprite`, which writes
    // to `playerBlinking`.
    rb = object->Get<Body>();
    playerBlinking = object->Get<PlayerBlinking>();
    const auto record = PlayerInfo::instance;
    SetCharacter(record->charInfos.at(record->playerCharacter)->characterName);
}

void PlayerMovement::SetMoveSpeed(float speed) {
    // Too high a speed is dropped, not cut down to the limit: at 5, a call with 12 leaves 5.
    // `SetMoveSpeedBuff` does not pass through here.
    if (speed < kSpeedLimit) moveSpeed = speed;
}

// ---- Walking

void PlayerMovement::OnPhysicsStep() {
    // A pause stops the walk, but the boss warning is still kept up to date.
    if (!GameManager::IsPaused()) Walk();
    ShowBossWarning();
}

void PlayerMovement::Walk() {
    // Normalizing leaves only the stick's direction, so a slight tilt walks as fast as a full one.
    // At speed 5, a step of 0.02 seconds covers 0.1 units.
    const Vec2 movement = movementJoystick->joystickVec.Normalized() * moveSpeed * Time::Delta();
    const bool walks = movement != Vec2();
    rb->MovePosition(rb->Position() + movement);
    // Kept while standing, so that the hero goes on facing the way it last walked.
    if (walks) movementVector = movement.Normalized();
    Face(movementVector.x);
    footstep->SetActive(walks);
    playerAnimation->PlayAnimation(walks ? "Run" : "Idle");
}

void PlayerMovement::Face(float x) {
    // Walking straight up or down keeps the side it faced before.
    if (x == 0) return;
    const float side = std::copysign(1.f, x);
    playerSprite->SetScale({side, 1, 1});
    Vec3 place = footstep->LocalPosition();
    // The footstep trails behind: at -0.2 when facing right, at 0.2 when facing left.
    place.x = -side * kFootstepOffset;
    footstep->SetLocalPosition(place);
}

void PlayerMovement::ShowBossWarning() {
    showWarningToClose->SetActive(bossDistanceObject &&
                                  Distance(bossDistanceObject->Position(), object->Position()) < kBossWarningDistance);
}

// ---- Bombs, and passing through an enemy

void PlayerMovement::OnTriggerEnter(Collider& other) {
    // A push that is still running is neither restarted nor redirected by another bomb.
    if (knockbackCount > 0 || other.object->Tag() != "Bomb") return;
    // The body also hears of what its skills touch.
    if (!object->Get<Collider>()->Bounds().Overlaps(other.Bounds())) return;
    knockbackCount = knockbackTime;
    const Vec2 away = (object->Position() - other.object->Position()).Normalized().XY();
    // The lift tilts the push upward. A bomb directly to the left gives (1, 0) + (0, 0.5), which
    // becomes about (0.89, 0.45) at length 1.
    knockbackDirection = (away + kKnockbackLift).Normalized();
}

void PlayerMovement::OnFrame() {
    if (knockbackCount <= 0) return;
    // Counted down before the test, so the frame in which the time runs out adds no force.
    knockbackCount -= Time::Delta();
    if (knockbackCount > 0) rb->AddForce(knockbackDirection * knockbackForce);
}

void PlayerMovement::OnCollisionStay(const Collision& collision) {
    // Only one enemy is passed through at a time; while `blikingTemp` is set, others still block.
    if (collision.other.object->Layer() != kPassableLayer || !playerBlinking->isBlinking || blikingTemp) return;
    blikingTemp = &collision.other;
    Physics::IgnoreCollision(blikingTemp, object->Get<Collider>());
    After(kPassTime, [this] { EnableCollision(); });
}

// Clearing `blikingTemp` makes a repeated call harmless and lets the next enemy be passed through.
void PlayerMovement::EnableCollision() {
    if (blikingTemp) Physics::IgnoreCollision(blikingTemp, object->Get<Collider>(), false);
    blikingTemp = nullptr;
}

// ---- The character's picture

void PlayerMovement::SetCharacter(const std::string& name) {
    playerName = name;
    SetPlayerSprite();
}

// The index in the record decides, not `playerName`, so `characterList` must be in the record's
// order; an index beyond its end makes `at` throw.
void PlayerMovement::SetPlayerSprite() {
    const auto record = PlayerInfo::instance;
    playerSprite = characterList.at(record->playerCharacter);
    for (const auto& character : characterList) character->SetActive(character == playerSprite);
    playerAnimation = playerSprite->Get<PlayerAnimation>();
    characterDetail = playerSprite->Get<CharacterDetail>();
    // The blinking has to follow the change, or it would keep working on the picture that was just
    // hidden.
    playerBlinking->renderer = playerSprite->Get<SpriteRenderer>();
    record->SetPlayerCharacter(record->playerCharacter);
}

void PlayerMovement::SetPlayerSpriteAnimator(Shared<AnimationSet> animations) {
    playerSprite->Get<Animator>()->animations = std::move(animations);
}

void PlayerMovement::SpawnSpecialVFX(Shared<CostumeInfo> costume) {
    // Child 0 holds the weapon, so only a second child is an old effect. It goes even when the new
    // costume brings none.
    if (playerSprite->ChildCount() > 1) playerSprite->Child(1)->Destroy();
    if (!costume->vfxInfos.empty()) Instantiate(costume->vfxInfos.front().costumeVfxObj, playerSprite);
}

// Lasts only while the run is paused, since `Walk` sets the footstep and animation again at its
// next step.
void PlayerMovement::IdleOpenChest() {
    footstep->SetActive(false);
    playerAnimation->PlayAnimation("Idle");
}

void PlayerMovement::IdleLevelup() { playerAnimation->PlayAnimation("LevelUp"); }

void PlayerMovement::StartToDissolve(float target, float duration) {
    // The weapon shrinks away or grows back in its own fixed time, whatever `duration` is; any
    // target but 0 brings it to full size.
    Tween::Scale(playerSprite->Child(0), target != 0 ? 1.f : 0.f, kHandScaleTime).SetEase(Ease::OutBack);
    const auto picture = playerSprite->Get<SpriteRenderer>();
    Tween::Value(picture, picture->dissolve, target, duration, [picture](float value) { picture->dissolve = value; });
}
