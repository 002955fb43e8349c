/*
 * Draws the dialog for one item and sets which of its two level-up buttons can be pressed.
 * DisplayData stores the item in data, and ShowStats and ShowCosts read it from there, so it has
 * to come first. The manager shows the panel, has it display the item and then enables or disables
 * the buttons, repeating the last two steps after each level. During the equipment lesson the
 * button for the maximum stays off.
 */
#include "equipment/screen/level_up_equipment_panel.h"

#include <fmt/core.h>

#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/level_costs.h"
#include "equipment/screen/equipment_item.h"
#include "equipment/tutorial_cues.h"

REGISTER(LevelUpEquipmentPanel)

namespace {

// Only the held amount turns red, and only when it falls short: 50 held against a cost of 80 is
// red, while 80 against 80 is plain.
std::string CostText(int held, int cost) {
    const std::string heldText = LevelUpEquipmentPanel::SetNumber(held);
    const std::string costText = LevelUpEquipmentPanel::SetNumber(cost);
    return held < cost ? fmt::format("<color=#e74c3c>{}</color>/{}", heldText, costText) : heldText + "/" + costText;
}

}  // namespace

std::string LevelUpEquipmentPanel::SetNumber(int number) { return RewardAmountText(number); }

void LevelUpEquipmentPanel::ShowPanel() {
    arrow->SetActive(IsEquipmentLesson());
    if (IsEquipmentLesson()) confirmMaxLevelButton->interactable = false;
    object->SetActive(true);
}

void LevelUpEquipmentPanel::EnableButton() {
    confirmButton->interactable = true;
    // The lesson is checked on every call, so a refresh cannot bring this button back while it
    // lasts.
    confirmMaxLevelButton->interactable = !IsEquipmentLesson();
}

void LevelUpEquipmentPanel::DisableButton() {
    confirmButton->interactable = false;
    confirmMaxLevelButton->interactable = false;
}

void LevelUpEquipmentPanel::OnTutorialUp() {
    if (!IsEquipmentLesson()) return;
    arrow->SetActive(false);
    confirmButton->interactable = false;
}

void LevelUpEquipmentPanel::DisplayData(Ref<EquipmentItem> eqItem, int maxLevel) {
    data = eqItem;
    const EquipmentInfo& info = *data->equipmentInfo;
    // Rarity counts from 1 and the list from 0, so rarity 3 takes entry 2.
    equipmentBorder->sprite = SpriteOrFirst(rariryBorder, data->equipmentPlayer->eqRarity - 1);
    equipmentIcon->sprite = info.equipmentIcon;
    equipmentName->SetText(info.equipmentName);
    sssGradeIcon->SetActive(info.isSSSGrade);
    equipmentLevelText->SetText(fmt::format("Lv: {}/{}", data->equipmentPlayer->eqLevel, maxLevel));
    ShowStats();
    ShowCosts();
}

void LevelUpEquipmentPanel::ShowStats() {
    // These are the values at the present level, not at the next one. A stat of zero gets no
    // arrow.
    const StatValues stats = WholeStats(data->equipmentInfo->FlatStats(data->equipmentPlayer->eqLevel));
    for (std::size_t stat = 0; stat < stats.size(); ++stat) uparrows.at(stat)->SetActive(stats[stat] != 0);
    counters.Restart(*this, {attackStatText, defenseStatText, hpStatText}, {}, stats, duration);
}

void LevelUpEquipmentPanel::ShowCosts() {
    PlayerInfo& record = *PlayerInfo::instance;
    const GlobalEnum::EquipmentType kind = data->equipmentInfo->equipmentType;
    const LevelCost cost = EquipmentLevelCost(data->equipmentPlayer->eqLevel);
    scrollIcon->sprite = scrollIcons.at(static_cast<int>(kind));
    coinCostText->SetText(CostText(record.playerCoins, cost.coins));
    scrollCostText->SetText(CostText(ScrollsFor(record, kind), cost.material));
    // Done once both cost texts are set, so that the layout fits their new widths.
    Layout::Rebuild(costLayoutGroup);
}
