/*
 * Adds the mayo jar's own attack cycle, sounds and animations to the shared companion. The manager
 * only wakes the jar, again at each set-up so that it gets the current values.
 */
#include "skills/spawners/mayo.h"

#include "combat/enemies/enemy.h"
#include "core/audio/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(SkillMayoAmmo)
REGISTER(SkillMayo)
REGISTER(ManagerMayo)

namespace {

constexpr float kAimSeconds = 0.1f, kSpacing = 0.1f, kEvolvedRest = 0.1f, kSpentSeconds = 0.2f;

}  // namespace

void SkillMayoAmmo::OnTriggerEnter(Collider& other) {
    if (!other.object->Get<Enemy>() || !Hit(other)) return;
    // Only the picture goes; the shot keeps homing for 0.2 seconds. HomingShot::OnEnable shows it
    // again at its next use.
    picture->SetActive(false);
    Start(ReturnAfter(kSpentSeconds));
}

Routine SkillMayo::AttackOnce() {
    ShowAttacking(false);
    const bool hasEnemies = targets.Refill();
    co_await Seconds(kAimSeconds);

    if (hasEnemies && !GameManager::IsPaused()) {
        ShowAttacking(true);
        co_await Burst(kSpacing);
        ShowAttacking(false);
    }
    // The rest comes even when there was nobody to fire at. Evolved, a full burst of 7 makes a
    // cycle of 0.1 + 0.7 + 0.1 = 0.9 seconds.
    co_await Seconds(values.IsEvolved() ? kEvolvedRest : values.cooldown);
}

Ref<HomingShot> SkillMayo::AttackTargetEnemy() {
    PlaySkillSound("SFXSpyGun");
    return SkillCompanion::AttackTargetEnemy();
}

void SkillMayo::ShowAttacking(bool attacking) {
    // The index runs from 0 to 3, evolved and attacking being 2 + 1 = 3, so animLists needs four
    // names.
    animator->Play(animLists.at((values.IsEvolved() ? 2 : 0) + (attacking ? 1 : 0)));
}

void ManagerMayo::SetUpSkill() {
    LogSetUp();
    PlayEffect("Skillmayo");
    mayoPrefabs->Wake(this);
}
