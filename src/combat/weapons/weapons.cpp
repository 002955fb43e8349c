/*
 * Gives each weapon its attack, which the volley loop of WeaponBase calls. An attack builds or
 * reuses a pattern that launches projectiles or a slash, then plays the sound and the hand's
 * animation where the weapon has them. Evolution is looked up at the time of the attack, so a
 * weapon changes its projectiles or its look with the first attack after it reaches that level.
 */
#include "combat/weapons/weapons.h"

#include "combat/weapons/player_harming_object.h"
#include "combat/weapons/weapon_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"

REGISTER(ShootingWeapon)
REGISTER(BallWeapon)
REGISTER(BambooWeapon)
REGISTER(DaggerWeapon)
REGISTER(HazmatFlameThrower)
REGISTER(KarateShuriken)
REGISTER(MarevoSwordWeapon)
REGISTER(SpyGunWeapon)
REGISTER(WhipWeapon)

namespace {

constexpr Vec3 kOrbitCenter{0, -0.5f};
constexpr float kWhipHiddenTime = 0.15f;  // seconds

Ref<SpriteRenderer> PictureNamed(Ref<Object> parent, std::string_view name) {
    for (const auto& picture : parent->GetAllInChildren<SpriteRenderer>()) {
        if (picture->object->Name() == name) return picture;
    }
    return nullptr;
}

}  // namespace

// Set at the start, well before Mount ends its wait and looks at isGun to find the projectile
// output.
void ShootingWeapon::OnStart() { isRotate = isGun = true; }

void ShootingWeapon::Shoot(IWeaponAttackPattern& pattern) {
    pattern.StartAttack();
    PlayEffect("SFXSpyGun");
    Kick();
}

void ShootingWeapon::ShootRing() {
    // A weapon without sprites passes an empty one.
    ProjectileAroundPlayer ring(this, projectilePrefab, projectileSprite.empty() ? Sprite() : projectileSprite.front());
    Shoot(ring);
}

void ShootingWeapon::Kick() {
    // In the first seconds the weapon can attack before Mount has found the object in the hand.
    if (!holdingObject) return;
    if (const auto animator = holdingObject->Get<Animator>()) animator->Restart("Attack");
}

// Called after each attack, because the weapon may evolve before anything is in the hand. Once
// both conditions hold, onEvo is set ahead of the search, so the names are looked up a single
// time.
void ShootingWeapon::SetGunObj(std::string_view normal, std::string_view evolved) {
    if (onEvo || !IsEvolved() || !holdingObject) return;
    onEvo = true;
    const auto before = PictureNamed(holdingObject, normal), after = PictureNamed(holdingObject, evolved);
    // Unless both pictures are found, the old one stays, so the hand is never left empty by half a
    // change.
    if (!before || !after) return;
    before->SetEnabled(false);
    after->SetEnabled(true);
}

void BallWeapon::Attack() {
    if (!IsEvolved()) return ShootRing();
    ProjectileAroundPlayer ring(this, evoProjectilePrefab);
    Shoot(ring);
}

void BambooWeapon::Attack() {
    BambooSplash splash(this, projectilePrefab);
    Shoot(splash);
}

void DaggerWeapon::Attack() {
    ShootRing();
    SetGunObj("Dagger", "DaggerEvo");
}

void HazmatFlameThrower::Attack() {
    if (IsEvolved()) {
        ShootRing();
        SetGunObj("Flamethrower", "FlamethrowerEvo");
        return;
    }
    // The pattern is built at the first attack and kept for later ones. This branch bypasses
    // Shoot, so it kicks the weapon itself and plays no shot sound.
    if (!singleSlashAttackPattern) singleSlashAttackPattern.emplace(this, fireObject, fireAttackSize);
    singleSlashAttackPattern->StartAttack();
    Kick();
}

void KarateShuriken::Attack() {
    if (IsEvolved()) return EvoAttack();
    // The orbiting blades belong to the evolved form and stay off until then.
    evoAttack->SetActive(false);
    ShootRing();
}

void KarateShuriken::EvoAttack() {
    // Out from under the weapon, which turns with the aim.
    const auto controller = weaponManager->WeaponsObjectController();
    // The blades are moved once, on the first evolved attack. ReplaceWeapon clears this parent's
    // children, so they still go when the weapon is replaced.
    if (evoAttack->Parent() != controller) evoAttack->SetParent(controller, false);
    evoAttack->SetLocalPosition(kOrbitCenter);
    evoAttack->SetActive(true);
    // Repeated with each attack: a blade that has its weapon keeps it and only notes the hero's
    // new position.
    for (const auto& blade : evoProjectile) blade->SetVariabel(this);
}

void MarevoSwordWeapon::Attack() {
    if (!randomProjectileAttackPattern) randomProjectileAttackPattern.emplace(this, projectilePrefab);
    Shoot(*randomProjectileAttackPattern);
    SetGunObj("Sword", "SwordEvo");
}

void SpyGunWeapon::Attack() {
    ProjectileStraight line(this, projectilePrefab);
    Shoot(line);
    SetGunObj("Gun", "Gatling");
}

void WhipWeapon::Attack() {
    isRotate = true;
    if (holdingObject) {
        // Two pictures are needed: the first serves below level 6, the second from there on.
        holdingObject->GetInChildren<SpriteRenderer>(true)->sprite = texture.at(IsEvolved() ? 1 : 0);
        Start(HideAdditionalObject());
    }
    if (!singleSlashAttackPattern) singleSlashAttackPattern.emplace(this, slashObject, whipAttackSize);
    singleSlashAttackPattern->StartAttack();
}

// The slash takes its place for that moment.
Routine WhipWeapon::HideAdditionalObject() {
    holdingObject->SetActive(false);
    co_await Seconds(kWhipHiddenTime);
    // The hand may have been cleared for another weapon during the wait.
    if (holdingObject) holdingObject->SetActive(true);
}
