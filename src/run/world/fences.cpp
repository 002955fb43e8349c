/*
 * Picks the fence a stage shows, and deals contact damage to an unpaused hero who is not blinking.
 */
#include "run/world/fences.h"

#include "engine/physics/collider.h"
#include "run/game_manager.h"
#include "run/hero/player_blinking.h"
#include "run/hero/player_status.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(StageFenceController)
REGISTER(DamagingFench)

void StageFenceController::OnStart() {
    ClearFrench();
    const int lastStage = MapModeManager::instance->lastStage;
    // Both ends count: 24 and 27 give index 1, 23 and 28 index 0. The list needs an entry at the
    // chosen index, or at throws.
    fence.at(lastStage >= 24 && lastStage <= 27 ? 1 : 0)->SetActive(true);
}

void StageFenceController::ClearFrench() {
    for (const Ref<Object> one : fence) one->SetActive(false);
}

// Runs for as long as contact lasts, so the blinking test is what spaces out the hits.
void DamagingFench::OnCollisionStay(const Collision& collision) {
    const Ref<PlayerStatus> hero = collision.other.object->Get<PlayerStatus>();
    if (hero && !hero->blinking->isBlinking && !GameManager::IsPaused()) Attack();
}

void DamagingFench::Attack() { GameManager::instance->playerStatus->PlayerTakeDamage(enemyStats.damage, false); }
