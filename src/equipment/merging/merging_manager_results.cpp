// What the merge screen shows after a merge: the result pop-up, and the animation of combine-all.
#include <fmt/core.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "equipment/merging/equipment_card.h"
#include "equipment/merging/merge_rules.h"
#include "equipment/merging/merging_manager.h"

namespace {

// Sets both the length of the fade and the wait after the reward pop-up, so the flash is switched
// off only once it has faded out.
constexpr float kFlashFadeTime = 4;  // seconds

// A stat that the item does not have gets no row.
void ShowStat(Label& label, float value) {
    label.SetText(GroupWithSpaces(value));
    // The row is the label's parent object, so whatever else stands in it is hidden along with the
    // number. Zero and negative values both hide it.
    label.object->Parent()->SetActive(value > 0);
}

// Of each id, the first of the highest rarity.
MergingManager::Items BestOfEachKind(const MergingManager::Items& items) {
    // An id keeps the place where it first turned up, and a later item replaces it only when its
    // rarity is strictly higher: A of rarity 2, B of 3, A of 3 gives A of 3, then B of 3.
    MergingManager::Items best;
    for (const Shared<EquipmentPlayer>& item : items) {
        const auto same = std::ranges::find_if(best, [&](const auto& kept) { return kept->eqId == item->eqId; });
        if (same == best.end()) {
            best.push_back(item);
        } else if (item->eqRarity > (*same)->eqRarity) {
            *same = item;
        }
    }
    return best;
}

}  // namespace

void MergingManager::ShowResultPopUp(const Shared<EquipmentPlayer>& item) {
    DebugLogger::Log("Equipment ID: " + item->eqId);
    // The definition is used below without a check, so the item's id must have one.
    const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(item->eqId);
    mergeResultPopUp->SetActive(true);
    Dress(*resultCard, item);
    rarityText->SetText(MergeRules::RarityName(item->eqRarity));
    // Rarities count from 1 and the lists from 0, so rarity 3 takes entry 2.
    rarityRibbon->SetSprite(SpriteOrFirst(rarityRibbons, item->eqRarity - 1));
    equipmentNameResult->SetText(definition->equipmentName);
    equipmentRatingPanelData->SetActive(item->eqRarity >= EquipmentPlayer::kLegendaryRarity);
    equipmentRatingDataResult->SetText(item->eqRating);
    equipmentMaxLevelResult->SetText(EquipmentPlayer::MaxLevel(item->eqRarity));
    equipmentPassiveSkillDescription->SetText(definition->passiveSkillDescription.at(item->eqRarity - 1));

    const EquipmentStats stats = definition->FlatStats(item->eqLevel);
    ShowStat(*equipmentAttackResult, stats.attack);
    ShowStat(*equipmentDefenseResult, stats.defense);
    ShowStat(*equipmentHpResult, stats.hp);
}

void MergingManager::StartAnimation() {
    // With nothing made there is no reward to show, and SendDummy would have no item to pick from.
    if (newEquipments.empty()) return;
    // Two runs at once would move the same dummies and switch the same panels.
    animation.Stop();
    animation = Start(PlayCombineAll());
}

Routine MergingManager::PlayCombineAll() {
    // Held by the routine itself, so the pop-up at the end shows these items even if
    // `newEquipments` changes meanwhile.
    const Items rewards = BestOfEachKind(newEquipments);
    for (const Shared<EquipmentPlayer>& item : rewards) {
        DebugLogger::Log(fmt::format("New Equipment: ID = {}, Rarity = {}", item->eqId, item->eqRarity));
    }
    // A run that was stopped may have left its fade going, which would go on lowering the alpha of
    // this run's flash.
    Tween::KillAll(flashRay);
    flashRay->object->SetActive(false);
    monitorResult->SetActive(true);
    mergingAllAnimationPanel->SetActive(true);
    co_await Seconds(0.25f);

    glowParticle->SetActive(true);
    PlayEffect("SFXMagnet");
    for (size_t i = 0; i < dummyEquipmentObjects.size(); ++i) {
        // SendDummy moves each dummy to the centre, so a second run has to put it back first.
        // `dummyHomes` needs an entry for every dummy.
        dummyEquipmentObjects[i]->object->SetAnchoredPosition(dummyHomes.at(i));
        SendDummy(*dummyEquipmentObjects[i]);
        co_await Seconds(0.1f);
    }
    // The last dummy has then had 0.6 seconds for a move of 0.5, so all of them have arrived
    // before the flash.
    co_await Seconds(0.5f);

    PlayEffect("SFXUnlock");
    flashRay->SetAlpha(1);
    flashRay->object->SetActive(true);
    co_await Seconds(0.5f);
    // The panels go while the flash is still at full alpha, before its fade begins.
    for (const Ref<PanelEquipmentCard>& dummy : dummyEquipmentObjects) dummy->object->SetActive(false);
    for (const Ref<Object>& part : {glowParticle, monitorResult, mergingAllAnimationPanel}) part->SetActive(false);
    co_await Seconds(0.5f);

    Tween::Fade(flashRay, 0, kFlashFadeTime);
    co_await Seconds(0.25f);
    PopUpController::Instance()->ShowEquipmentReward(rewards);
    co_await Seconds(kFlashFadeTime);
    flashRay->object->SetActive(false);
}

// It looks like one of the items that went into a merge.
void MergingManager::SendDummy(PanelEquipmentCard& dummy) const {
    // Several dummies may show the same item. The list must not be empty, which StartAnimation
    // sees to.
    const EquipmentPlayer& item = *newEquipments.at(Random::Int(0, static_cast<int>(newEquipments.size()) - 1));
    PlayEffect("SFXNunchaku");
    dummy.SetData(GetEquipmentFrame(item.eqRarity - 1),
                  PlayerInfo::instance->GetEquipmentInfo(item.eqId)->equipmentIcon);
    dummy.object->SetActive(true);
    Tween::AnchoredMove(dummy.object, {0, 0}, 0.5f);
}
