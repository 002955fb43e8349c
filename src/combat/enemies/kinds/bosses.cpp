/*
 * Drives the bosses through one shared frame loop that counts down an interval, lets the kind
 * choose among its own patterns, and updates the current one in the same frame. Every switch goes
 * through Use, which ends the old pattern before the new one takes over. Patterns that act once
 * need a StartAttack after Use, while a dash lives on UpdateAttack alone.
 */
#include "combat/enemies/kinds/bosses.h"

#include "combat/contact_names.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(PatternSwitcher)
REGISTER(BossHeadguard)
REGISTER(BossKingJellyFish)
REGISTER(BossKrabot)
REGISTER(ElderSnail)
REGISTER(GoonZombie)
REGISTER(Vorgan)
REGISTER(RedSeaSerpent)
REGISTER(TribeChief)

namespace {

constexpr float kJumpBelowHealth = 0.3f;
constexpr float kSummoningSpeed = 1.1f;

bool Heads() { return Random::Int(0, 2) == 1; }

}  // namespace

void PatternSwitcher::OnFrame() {
    // Leaving before Ticks holds the interval too, since Ticks by itself counts on through a
    // pause.
    if (!CanAct() || GameManager::IsPaused()) return;
    if (Ticks(lastPatternSwitchTime, switchPatternInterval)) SwitchAttackPattern();
    if (currentPattern) currentPattern->UpdateAttack(*this);
}

void PatternSwitcher::Use(IAttackPattern& pattern) {
    // Has to come before the pointer changes, or a dash that is dropped would never be stopped nor
    // its indicator hidden.
    StopAttacking();
    currentPattern = &pattern;
}

void PatternSwitcher::StopAttacking() {
    if (currentPattern) currentPattern->EndAttack(*this);
}

void BossHeadguard::SwitchAttackPattern() {
    enemyStats.speed = 1;
    if (Heads()) return Use(slashAttackPattern);
    Use(dashAttackPattern);
}

void BossKingJellyFish::SwitchAttackPattern() {
    PlayEffect("SFXAmmo1");
    Use(poisonPoolPattern);
    poisonPoolPattern.StartAttack(*this);
}

void BossKrabot::SwitchAttackPattern() {
    const int draw = Random::Int(0, 3);
    if (draw == 0) {
        Use(dashAttackPattern);
    } else if (draw == 1) {
        Use(rocketLauncherPattern);
        PlayEffect("SFXAmmo2");
    } else {
        Use(bulletAttackPattern);
        PlayEffect("SFXAmmo1");
    }
}

void ElderSnail::SwitchAttackPattern() {
    if (Heads()) return Use(bouncingDashPattern);
    Use(dashAttackPattern);
}

void ElderSnail::OnCollisionEnter(const Collision& collision) {
    // Only a running dash is turned by the touch; during the other pattern this call does nothing.
    if (collision.other.object->Tag() == ContactName::kPlayerTag) bouncingDashPattern.StartAttack(*this);
}

void GoonZombie::SwitchAttackPattern() {
    // Tested only at a switch: with a base of 100, the boss still dashes at 30 and jumps at 29.
    if (enemyStats.healthPoint >= kJumpBelowHealth * enemyStats.baseHp) return Use(dashAttackPattern);
    DebugLogger::Log("JUMPING");
    Use(jumperAttackPattern);
    jumperAttackPattern.StartAttack(*this);
}

void Vorgan::SwitchAttackPattern() {
    if (!Heads()) return Use(dashAttackPattern);
    Use(summonAttackPattern);
    // A dash pattern dropped while it aims leaves the speed at 0, so it has to be set again here.
    enemyStats.speed = kSummoningSpeed;
}

void RedSeaSerpent::SwitchAttackPattern() {
    // The slash never touches the speed, so without this a serpent stopped in mid-aim would stay
    // where it is.
    enemyStats.speed = 1;
    if (!Heads()) return Use(dashAttackPattern);
    Use(slashAttackPattern);
    slashAttackPattern.StartAttack(*this);
}

void TribeChief::SwitchAttackPattern() {
    if (Random::Int(0, 3) == 0) {
        PlayEffect("SFXAmmo1");
        Use(bulletAttackPattern);
        return;
    }
    Use(lightningStrikeAttack);
    lightningStrikeAttack.StartAttack(*this);
}
