/*
 * Holds the state and the grants that a chest's panel builds its show on. TakeChest has to come
 * first, since it sets the tier and the count that DealsCards tests. The derived panel then calls
 * Deal once per card, and that call changes the player's skills or coins, or drops a pickup into
 * the world, before the card is revealed. Cards and item lines gather in skillFromDrop and
 * itemToAdd, which the derived panel walks in order. A panel ends through ResumeRun, or through
 * HandOverToLevelUp followed by CloseScene.
 */
#include "skills/chest/chest_panel_base.h"

#include "combat/pickups/pickable_chest.h"
#include "combat/pickups/pickable_info.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/scenes.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/pools/pooler_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"
#include "skills/offers/skill_level_up.h"

REGISTER(ChestPanelBase)

namespace {

constexpr float kDropReach = 2.1f;

// Of several, the last is never drawn.
template <class T>
T Draw(const std::vector<T>& list) {
    return list.at(Random::Int(0, static_cast<int>(list.size()) - 1));
}

// The held skills that evolve now or, with none, those that can gain a rank.
SkillSlots SlotsThatCanGrow(const SkillSlots& slots) {
    // A slot may land in both lists. A single evolution that is ready hides all mere ranks, so
    // ranks are dealt once no evolution is left.
    SkillSlots evolving, ranking;
    for (const auto& slot : HeldSkills(slots)) {
        if (CanEvolve(slots, *slot)) evolving.push_back(slot);
        if (slot->SKILL_RANK < SkillRules::kTopRank) ranking.push_back(slot);
    }
    return evolving.empty() ? ranking : evolving;
}

void GrantCoins(const PickableInfo& info) {
    Find<PlayerStatus>()->UpdatePlayerStatus("Coin", PickableType::Currency, static_cast<float>(info.chestTotalCoins));
}

// Along the ways in which the world is open.
Vec3 DropOffset() {
    // A vertical world gives (0, y) and a horizontal one (x, 0). Any other mode puts the same
    // offset on both axes, so 1.5 gives (1.5, 1.5).
    const GlobalEnum::WorldMode mode = Find<WorldManager>()->mode->worldMode;
    const float offset = Random::Float(-kDropReach, kDropReach);
    return {mode == GlobalEnum::WorldMode::Vertical ? 0 : offset,
            mode == GlobalEnum::WorldMode::Horizontal ? 0 : offset, 0};
}

void DropPowerUp(const PickableInfo& info) {
    if (info.pickableType == PickableType::Currency) return GrantCoins(info);
    const Vec3 place = Find<PlayerStatus>()->object->Position() + DropOffset();
    Find<PoolerManager>()->CallItem(info.pickableItem)->SetPosition(place);
}

}  // namespace

void ChestPanelBase::TakeChest(Shared<PickableInfo> tier, bool inTutorial) {
    chestInfo = std::move(tier);
    isTutorialChest = inTutorial;
    // The tutorial's 2 is enough to pass the test in DealsCards, whatever the run's own count
    // says.
    chestCount = inTutorial ? 2 : Find<SkillLevelUp>()->openChestCount;
}

void ChestPanelBase::Deal(Ref<SkillOps> card) {
    skillFromDrop.push_back(card);
    if (isTutorialChest) return card->SetSkillTutor(skillTutorial);

    // Read anew for each card, after the grant of the card before, so that one chest can raise the
    // same skill twice.
    const SkillSlots& slots = Find<PlayerStatus>()->GetSkillList();
    if (const SkillSlots candidates = SlotsThatCanGrow(slots); !candidates.empty()) {
        const Shared<SkillInfo> skill = Draw(candidates)->SKILL_INFO;
        return card->SetSkillData(skill, NextRank(slots, *skill), false);
    }
    const Shared<PickableInfo> pickup = Draw(pickableInfos);
    // This fills the card but grants nothing, so DropPowerUp has to follow.
    card->SetPickableData(*pickup);
    DropPowerUp(*pickup);
}

void ChestPanelBase::AddItemCoin(Shared<PickableInfo> itemData) {
    GrantCoins(*itemData);
    AddItemPowerUp("Coin", std::to_string(itemData->chestTotalCoins), 0);
}

void ChestPanelBase::AddItemPowerUp(const std::string& name, const std::string& value, int icon) {
    itemToAdd.push_back({name, value, itemSprite.at(icon)});
}

void ChestPanelBase::AddItemFood(const std::string& name, const std::string& value, int icon, float heal) {
    Find<PlayerStatus>()->UpdatePlayerStatus("Health", PickableType::Consumable, heal);
    AddItemPowerUp(name, value, icon);
}

void ChestPanelBase::TellTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->onTutorial && tutorial->tutorialIndex == 1) tutorial->TutorialChest2(2);
}

Routine ChestPanelBase::HandOverToLevelUp() {
    SceneController::instance->LoadSceneAdditive(SceneName::levelUp);
    // Clears the chest's flag alone. GameManager's onPause is left as it is, where ResumeRun would
    // clear it.
    ChestManager::instance->onOpenChest = false;
    while (!Scenes::IsLoaded(SceneName::_essential)) {
        DebugLogger::Log("Loading the Scene");
        co_await NextFrame();
    }
    co_await Seconds(1);
}

void ChestPanelBase::ResumeRun() {
    PlayEffect("SFXButton");
    PauseMusic(false);
    ChestManager::instance->onOpenChest = false;
    GameManager::instance->onPause = false;
    CloseScene();
}

void ChestPanelBase::CloseScene() { SceneController::instance->CloseScene(SceneName::openChest); }

void ChestPanelBase::PauseMusic(bool paused) {
    if (AudioManager::instance) AudioManager::instance->PauseBGM(paused);
}
