/*
 * Carries out the dashes, slashes and jumps, each as a small state machine that its enemy steps
 * once a frame. Dashes and the powerful slash take their phase from Advance, which turns one
 * growing counter into waiting, aiming, winding up and a single striking frame. The jump keeps its
 * own flags and timers instead. All of them steer the enemy through its velocity, speed, isWalk
 * flag and animation state, so EndAttack has to hand these back to the chase when a pattern is
 * dropped midway.
 */
#include "combat/enemies/patterns/melee_patterns.h"

#include "combat/enemies/enemy.h"
#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/motion/ease.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/text/numbers.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"

REGISTER(IndicatorScaler)

namespace {

constexpr float kAimSeconds = 2, kWindUpSeconds = 0.25f;
constexpr float kAimedLength = 0.5f;  // the y scale that an indicator grows towards
constexpr float kWalkSpeed = 1.1f;    // between two attacks
constexpr float kCrouchSeconds = 0.4f, kRiseSeconds = 0.5f;
constexpr float kLandingHeight = 2;

enum class Phase { Waiting, Aiming, WindingUp, Striking };

// Counts a cooldown on by one frame. A pause lets it run, but nothing is aimed or struck in one.
Phase Advance(float& waited, float cooldown, float windUp) {
    // With a cooldown of 5 and a wind-up of 0.25, it waits until 3 seconds, aims until 5, winds up
    // until 5.25 and then strikes. A cooldown of 2 or less aims from the start.
    waited += Time::Delta();
    const float left = cooldown - waited;
    // The counter still grows in a pause, so a long one can use up the aim, and the strike follows
    // on the first frame after it.
    if (GameManager::IsPaused() || left >= kAimSeconds) return Phase::Waiting;
    if (left >= 0) return Phase::Aiming;
    if (left >= -windUp) return Phase::WindingUp;
    // Starting over here is what limits Striking to one frame in each cooldown.
    waited = 0;
    return Phase::Striking;
}

void SetAimLength(const Object& indicator, float length) {
    // The indicator needs a first child, and only its length along y is changed; its width is
    // kept.
    const Ref<Object> lane = indicator.Child(0);
    lane->SetScale({lane->Scale().x, length, 1});
}

void ShowAim(Object& indicator, const Enemy& enemy) {
    indicator.SetActive(true);
    indicator.SetRotation(enemy.direction.XY().Angle());
    // Closes a share of the remaining gap each frame, so the lane grows fast at first. At 0.02
    // seconds the share is about 4 percent, which takes it from 0 to about 0.02.
    SetAimLength(indicator, Mix(indicator.Child(0)->Scale().y, kAimedLength, Eased(Ease::OutQuad, Time::Delta())));
}

void Walk(Enemy& enemy) {
    enemy.isWalk = true;
    enemy.Play("Idle");
}

}  // namespace

// ---- Dashes

void Dash::Begin(Enemy& enemy, Vec2 target, const std::string& state) {
    enemy.Play(state);
    enemy.isWalk = false;
    indicatorArea->SetActive(false);
    // Fixed for the whole dash, which therefore does not follow a hero who steps aside.
    dashDirection = (target - enemy.Position()).Normalized();
    dashTime = Time::Now() + dashDuration;
    isDashing = true;
}

bool Dash::Drive(Enemy& enemy) {
    isDashing = isDashing && Time::Now() < dashTime;
    // Written on every frame, so the frame after the dash runs out also brings the enemy to a
    // stop.
    enemy.rgbd2d->velocity = isDashing ? dashDirection * dashSpeed : Vec2();
    if (isDashing) {
        // Shrinks the lane while it is hidden, so the next aim grows from nothing.
        SetAimLength(*indicatorArea, 0);
    } else {
        Walk(enemy);
    }
    return isDashing;
}

void Dash::EndAttack(Enemy& enemy) {
    isDashing = false;
    indicatorArea->SetActive(false);
    // With isDashing cleared, this call zeroes the velocity and returns the enemy to walking.
    Drive(enemy);
}

void DashAttack::UpdateAttack(Enemy& enemy) {
    const Phase phase = Advance(waited, dashCooldown, kWindUpSeconds);
    if (phase == Phase::Aiming) {
        indicatorOn = true;
        // The last aiming frame decides the target. The wind-up does not update it, which gives
        // the hero a quarter of a second to get out of the way.
        lastPosPlayer = enemy.TargetPosition();
        ShowAim(*indicatorArea, enemy);
    } else if (phase == Phase::Striking) {
        indicatorOn = false;
        Begin(enemy, lastPosPlayer, "DashAttack");
    }
    // indicatorOn stays set through the wind-up, so the enemy stands still until it dashes. The
    // speed is left alone during the dash, which moves by velocity.
    if (!Drive(enemy)) enemy.enemyStats.speed = indicatorOn ? 0 : kWalkSpeed;
}

void BouncingDash::UpdateAttack(Enemy& enemy) {
    // With no wind-up, the phase passes straight from aiming to striking.
    const Phase phase = Advance(waited, dashCooldown, 0);
    if (phase == Phase::Aiming) ShowAim(*indicatorArea, enemy);
    if (phase == Phase::Striking) Begin(enemy, enemy.TargetPosition(), "BouncingDashAttack");
    Drive(enemy);
}

void BouncingDash::StartAttack(Enemy& enemy) {
    if (!isDashing) return;
    // Looks ahead by the length of a full dash, 10 * 0.5 = 5 units by default, however much of it
    // is left.
    const auto hit = Physics::Raycast(enemy.Position(), dashDirection, dashSpeed * dashDuration, obstacleLayer);
    // A dash along (1, 0) into a wall with normal (-1, 0) turns to (-1, 0). Its end time stays, so
    // a bounce does not prolong it.
    if (hit) dashDirection = Reflect(dashDirection, hit->normal);
}

// ---- Slashes

bool SlashAttack::Strike(Enemy& enemy) {
    const float angle = enemy.direction.XY().Angle();
    // Off first, so that its animation begins again.
    slash->SetActive(false);
    slash->SetActive(true);
    // Has to precede the overlap test, because turning the parent moves the slash and with it the
    // middle of the box.
    slashPivot->SetRotation(angle);
    const auto isHero = [](Ref<Collider> collider) { return static_cast<bool>(collider->object->Get<PlayerStatus>()); };
    // The search ends at the first hero collider, so one blow attacks once even if several
    // overlap.
    if (std::ranges::none_of(Physics::OverlapBox(slash->Position().XY(), attackSize, angle), isHero)) return false;
    enemy.Attack();
    return true;
}

void SlashAttack::StartAttack(Enemy& enemy) {
    enemy.Play("SlashAttack");
    if (Strike(enemy)) Log::Info("GET SLASH BY RED SERPEANT");
}

void SlashAttack::EndAttack(Enemy& enemy) {
    enemy.Play("Idle");
    slash->SetActive(false);
}

void PowerfulSlashAttack::UpdateAttack(Enemy& enemy) {
    const Phase phase = Advance(waited, slashCooldown, kWindUpSeconds);
    // isSlashing lasts from a blow to the next wind-up, and until then the early return below
    // keeps the enemy standing as Strike left it.
    if (phase == Phase::WindingUp) isSlashing = false;
    if (phase == Phase::Striking) Strike(enemy);
    if (phase == Phase::Aiming) {
        indicatorOn = true;
        ShowAim(*indicatorArea, enemy);
    }
    if (isSlashing) {
        SetAimLength(*indicatorArea, 0);
        return;
    }
    enemy.enemyStats.speed = indicatorOn ? 0 : kWalkSpeed;
    enemy.isWalk = true;
    enemy.Play(phase == Phase::WindingUp ? "Prepare" : "Idle");
}

void PowerfulSlashAttack::Strike(Enemy& enemy) {
    blow.StartAttack(enemy);
    isSlashing = true;
    indicatorOn = false;
    enemy.isWalk = false;
    enemy.rgbd2d->velocity = {};
    // Comes after the blow, whose StartAttack asks for another state.
    enemy.Play("Slashing");
}

void PowerfulSlashAttack::EndAttack(Enemy& enemy) {
    isSlashing = false;
    indicatorArea->SetActive(false);
    Walk(enemy);
}

// ---- Jumper

void Jumper::StartAttack(Enemy& enemy) {
    startToJump = true;
    timeToJump = kCrouchSeconds;
    timeToRise = kRiseSeconds;
    // Measured from the take-off point: from y 3 with a bound of 10, the enemy crosses over at 13.
    top = enemy.Position().y + upperBound;
    enemy.isWalk = false;
    // Nothing can touch the enemy in the air; EndAttack turns the collider on again.
    enemy.bodyCollider->SetEnabled(false);
}

void Jumper::UpdateAttack(Enemy& enemy) {
    if (startToJump) {
        DebugLogger::Log("STARTTOJUMP");
        // CrossOver sets isFalling, so it runs once in a jump, and the fall begins in the same
        // frame.
        if (!isFalling && enemy.Position().y >= top) CrossOver(enemy);
        if (isFalling) {
            Fall(enemy);
        } else {
            Rise(enemy);
        }
    }
    // Holds the landing pose for half a second. By then startToJump is false, so this has to stand
    // outside the block above.
    if (grounded && RunsOut(timeToRise)) {
        enemy.Play("Idle");
        grounded = false;
    }
}

void Jumper::Rise(Enemy& enemy) {
    // The timer is not wound up again, so once the crouch is over this stays true on each later
    // frame. In a pause it is false, which holds the enemy in place.
    const bool isOff = RunsOut(timeToJump);
    Log::Info(ToText(timeToJump));
    enemy.rgbd2d->velocity = {0, isOff ? jumpForce : 0};
    if (!isOff) {
        enemy.Play("IsJump");
        return;
    }
    DebugLogger::Log("ISJUMPING");
    if (shadow) shadow->SetActive(false);
}

void Jumper::CrossOver(Enemy& enemy) {
    DebugLogger::Log("UP REACH");
    const Vec2 target = enemy.TargetPosition();
    // Moves only sideways; the height is kept for the fall.
    enemy.object->Translate({target.x - enemy.Position().x, 0});
    bottomBound = target.y;
    tmpIndicator = indicatorArea->Spawn(enemy, target).As<Earthquake>();
    // Until the landing, the quake only marks the spot and does no damage.
    tmpIndicator->DisableDMGArea();
    isFalling = true;
}

void Jumper::Fall(Enemy& enemy) {
    DebugLogger::Log("ISFALLING");
    enemy.Play("IsGrounded");
    enemy.rgbd2d->velocity = {0, -fallSpeed};
    // Lands within 2 units above the target: for a hero at y 3, as soon as the enemy is at 5 or
    // lower.
    if (enemy.Position().y - kLandingHeight > bottomBound) return;
    DebugLogger::Log("BOTTOMREACH");
    tmpIndicator->EnableDMGArea();
    grounded = true;
    EndAttack(enemy);
}

// Leaves out the base's Idle state, so that the landing pose can last until timeToRise runs out.
void Jumper::EndAttack(Enemy& enemy) {
    startToJump = isFalling = false;
    enemy.isWalk = true;
    enemy.bodyCollider->SetEnabled(true);
    if (shadow) shadow->SetActive(true);
}

// ---- IndicatorScaler

void IndicatorScaler::OnEnable() {
    startTime = Time::Now();
    object->SetScale(startScale);
}

void IndicatorScaler::OnFrame() {
    // With the default scales and a duration of 5, y is 0.5 after 2.5 seconds. The duration must
    // not be 0, as it divides.
    object->SetScale(Lerp(startScale, targetScale, (Time::Now() - startTime) / duration));
}
