// Once a minute, the many small orbs on the field become a few large ones.
#include "combat/pickups/simple_pickups.h"
#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "engine/scene/find.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/pools/pooler_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

using GlobalEnum::PickableItem;
using GlobalEnum::WorldMode;

namespace {

// The limit itself is left alone: 20 orbs of a kind stay, 21 are merged.
constexpr int kMostOrbsLeftAlone = 20;  // of one kind

struct OrbMerge {
    PickableItem kind;
    int orbsForOne;
    int drop;  // an index of dropItemLists
    const char* logLine;
};

// At 30 orbs each, the first row gives 10 new orbs, the second 3 and the third 6.
constexpr OrbMerge kMerges[] = {
    {PickableItem::EXP_Point1, 3, 0, "Change EXP Green"},
    {PickableItem::EXP_Point2, 10, 1, "Change EXP Blue"},
    {PickableItem::EXP_Point3, 5, 1, "Change EXP Purple"},
};

}  // namespace

void GameplayUIManager::CountCurrentEXP() {
    DebugLogger::Log("Merge EXP Check");
    const std::vector<Ref<PickableExp>> all = FindAll<PickableExp>();
    // The first orb's onMagnet decides for the whole pass. The empty test must come first, since
    // front() needs an element.
    if (all.empty() || all.front()->onMagnet) return;

    // Sorted before any is dropped, so that an orb is not merged twice.
    std::map<PickableItem, std::vector<Ref<PickableExp>>> byKind;
    for (const Ref<PickableExp> orb : all) {
        // Orbs already being picked up are neither counted nor returned.
        if (!orb->onPick) byKind[orb->GetPickableItem()].push_back(orb);
    }
    for (const OrbMerge& merge : kMerges) {
        // A kind with no orbs gets an empty list here, which the next test passes over.
        const std::vector<Ref<PickableExp>>& orbs = byKind[merge.kind];
        if (std::ssize(orbs) <= kMostOrbsLeftAlone) continue;
        DebugLogger::Log(merge.logLine);
        for (const Ref<PickableExp> orb : orbs) orb->ReturnMe();
        // Whole division: 25 orbs at 3 for one drop 8. The list still holds its entries after
        // ReturnMe, so its size is still the old count.
        for (int i = 0; i < std::ssize(orbs) / merge.orbsForOne; ++i) DropNewEXP(merge.drop);
    }
}

void GameplayUIManager::DropNewEXP(int i) {
    const WorldMode worldMode = Find<WorldManager>()->mode->worldMode;
    // The spread is narrowed to 2 across a vertical world and up and down in a horizontal one;
    // otherwise it is 5.
    const Vec2 reach{worldMode == WorldMode::Vertical ? 2.f : 5.f, worldMode == WorldMode::Horizontal ? 2.f : 5.f};
    const Vec3 hero = GameManager::instance->playerTransform->Position();
    const Ref<Object> orb = Find<PoolerManager>()->CallItem(dropItemLists.at(i));
    orb->SetPosition(hero + UtilityTools::GenerateRandomPositionSquarePattern(reach));
}
