/*
 * Dresses one square of ground: it shows one random decoration or none, sets off its spawn points,
 * and puts out its pots when it is enabled.
 */
#include "run/world/terrain_tile.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "run/pools/spawn_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(TerrainTile)

void TerrainTile::ShowDecoration() {
    constexpr int kBareInHundred = 41;
    if (decorations.empty()) return;
    for (const Ref<Object> decoration : decorations) decoration->SetActive(false);
    // Int leaves out its upper bound, so the draws 0 to 40 keep the tile bare, 41 in 100.
    if (Random::Int(0, 100) >= kBareInHundred) Random::Pick(decorations)->SetActive(true);
}

void TerrainTile::Spawn() {
    for (const Ref<SpawnObject> point : spawnObjects) point->Spawn();
}

void TerrainTile::OnEnable() {
    if (!crates) return;
    // Needs a WorldManager above the tile with its mode already set.
    const Shared<WorldModeData> stage = object->GetInParents<WorldManager>()->mode;
    const Ref<Object> potSpawnPos = Instantiate(crates, object->Position(), 0, object);
    Log::Info("Pot Mode: " + NameOf(stage->worldMode));
    if (stage->IsStrip()) potSpawnPos->SetLocalPosition(newPos);
}
