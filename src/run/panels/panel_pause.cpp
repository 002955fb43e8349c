/*
 * Fills the pause screen with the run's figures and the hero's skills, and lists the damage of
 * each active skill. The pause panel reads everything afresh whenever it is enabled, and fills its
 * skill rows a moment later. The damage list is built row by row by AddRows and emptied when its
 * panel is disabled.
 */
#include "run/panels/panel_pause.h"

#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/platform/ads.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/run_prefs.h"
#include "skills/offers/skill_level_up.h"
#include "skills/skill_slot.h"
#include "skills/widgets/skill_rows.h"

REGISTER(PanelPause)
REGISTER(PanelSkillStat)

namespace {

GameplayUIManager& Display() { return *GameManager::instance->gameplayUIManager; }

SkillSlots HeroSkills(SkillType type) { return HeldSkills(GameManager::instance->playerStatus->GetSkillList(), type); }

}  // namespace

void PanelPause::OnEnable() {
    atkText->SetText(SkillSlotPrefab::SetNumber(Display().playerDMGCount));
    killCountText->SetText(ToText(Display().currKill));
    coinText->SetText(ToText(Display().currCoin));
    Start(ShowSkills());
}

Routine PanelPause::ShowSkills() {
    co_await Seconds(0.1f);  // the rows empty themselves as they are enabled
    FillRows(playerActiveSkillLists, SkillType::Active);
    FillRows(playerPassiveSkillLists, SkillType::Passive);
}

void PanelPause::FillRows(const Rows& rows, SkillType type) {
    const SkillSlots held = HeroSkills(type);
    const int slotLimit = Display().GetPanelLevelUp()->SlotLimit(type);
    for (int i = 0; i < std::ssize(rows); ++i) {
        // With 6 rows, a limit of 4 and 2 skills held, rows 0 and 1 are filled, 2 and 3 show
        // empty, and 4 and 5 are hidden.
        rows[i]->object->SetActive(i < slotLimit);
        if (i >= std::ssize(held)) continue;
        const SkillInfo& skill = *held[i]->SKILL_INFO;
        const int rank = held[i]->SKILL_RANK;
        rows[i]->SetInfo(rank, skill.IconAt(rank), skill.NameAt(rank));
    }
}

void PanelPause::OpenSetting() {
    Prefs::SetInt(RunPrefs::kSettingFrom, 1);
    SceneController::instance->LoadSceneAdditive(SceneName::setting);
}

void PanelPause::ShowBannerAdsPause() { Ads::SetRemoved(false); }

Routine PanelSkillStat::AddRows() {
    // Taken once, so that all rows measure their share against the same total.
    const float totalDmg = static_cast<float>(Display().playerDMGCount);
    // A list of its own, so skills gained or lost during the waits do not disturb the loop.
    const SkillSlots skills = HeroSkills(SkillType::Active);
    for (const Shared<SkillSlot>& slot : skills) {
        const SkillInfo& skill = *slot->SKILL_INFO;
        Instantiate(skillPrefab, skillParent)
            ->SetSkillDetail(skill.IconAt(slot->SKILL_RANK), skill.NameAt(slot->SKILL_RANK),
                             static_cast<int>(slot->SKILL_TOTALDAMAGE), totalDmg);
        co_await Seconds(0.1f);
    }
}

// Without this, the next AddRows would append its rows below the old ones.
void PanelSkillStat::OnDisable() { skillParent->DestroyChildren(); }
