/*
 * Plays the opening of a chest as a chain of timed routines, and taps move it on. SetGotType
 * delivers the items, which must be there before the first reveal. The position dropCount is
 * shared by normal taps and skipping: RevealNext shows the item there and moves on, or starts the
 * result grid once the end is reached. The celebrating flag holds back taps during confetti, and
 * the stored handles let a later step stop an earlier one.
 */
#include "equipment/gacha/panel_open_gacha.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/screen/shop_manager.h"

REGISTER(EqItemGacha)
REGISTER(PanelOpenGacha)

namespace {

constexpr int kCellsPerRow = 5;
constexpr int kFewItems = 3;  // as many as get the first row alone

// Into the lists by rarity. An SSS item looks legendary.
int LookOf(int marker) { return (marker == DrawnItem::kSSSMarker ? EquipmentPlayer::kLegendaryRarity : marker) - 1; }

void Animate(Ref<Object> target, bool on) { target->Get<Animator>()->SetEnabled(on); }

}  // namespace

void EqItemGacha::SetColor(int marker) {
    iconSSS->SetActive(marker == DrawnItem::kSSSMarker);
    // Rarity 1 lights entry 0. Corners are only ever switched on, so a cell should be coloured
    // once; GachaResult makes a new cell for each item.
    uICorners.at(LookOf(marker))->SetActive(true);
    glowBack->SetActive(marker >= EquipmentPlayer::kLegendaryRarity);
}

void EqItemGacha::SetFrame(Sprite sprite) { frame->sprite = sprite; }

void PanelOpenGacha::OnStart() {
    // The same handle later carries the chest's idle sound, so one Stop ends whichever is running.
    repeatedSound = Every(0.5f, 0.25f, [] { PlayEffect("SFXSlash"); });
    fight = Start(Fight());
}

void PanelOpenGacha::SetGotType(std::vector<DrawnItem> drawn, Sprite icon, const std::string& chestName,
                                Shared<AnimationSet> anim) {
    items = std::move(drawn);
    gotText->SetText(fmt::format("{} Equipment", items.size()));
    gotTypeText->SetText(chestName);
    gotIcon->sprite = icon;
    gotIcon->object->Get<Animator>()->animations = std::move(anim);
    // Both stay still for now: Fight starts the icon's animation, and BurstOpen starts the glow's.
    Animate(gotIcon->object, false);
    Animate(glowsTemp, false);
}

Routine PanelOpenGacha::Fight() {
    PlayEffect("SFXBoomerang");
    co_await Seconds(2);
    repeatedSound.Stop();
    enemyObj->SetActive(false);
    enemyDeadFX->SetActive(true);
    playerWeapon->SetActive(false);
    Animate(gotIcon->object, true);
    PlayEffect("SFXSuccess1");
    co_await Seconds(0.5f);
    enemyDeadFX->SetActive(false);
    panelChest->SetActive(true);
    PlayEffect("SFXReward");
    co_await Seconds(0.5f);
    panelGlow2->SetActive(true);
    // Runs 3 seconds into the fight, while the chest is already visible at 2.5. OpenChest can
    // therefore come in between.
    repeatedSound = Every(0, 0.75f, [] { PlayEffect("ChestIdle"); });
}

void PanelOpenGacha::OpenChest() {
    // A quick tap comes before the fight's last step, which would start the idle sound for good.
    fight.Stop();
    repeatedSound.Stop();
    Animate(panelChest, false);
    panelChestHeader->SetActive(false);
    // Hiding the button keeps a second tap from starting another burst.
    btnOpenChest->SetActive(false);
    Start(BurstOpen());
}

Routine PanelOpenGacha::BurstOpen() {
    gotIcon->object->Get<Animator>()->Play("GachaChest_Open");
    // The three sounds are scheduled at once and play during the wait below; they do not lengthen
    // it.
    for (const float delay : {0.0f, 0.5f, 1.0f}) After(delay, [] { PlayEffect("SFXTreasureDrop"); });
    co_await Seconds(1.75f);
    PlayEffect("OpenChest");
    glowsTemp->SetActive(true);
    PlayEffect("SFXNitroWind");
    co_await Seconds(0.25f);
    Tween::Scale(glowsTemp, 15, 1.5f).SetEase(Ease::InOutElastic);
    PlayEffect("SFXSupercarTransition");
    co_await Seconds(1);
    Animate(glowsTemp, true);
    PlayEffect("SFXCoke");
    SetChestDrop();
}

void PanelOpenGacha::SetChestDrop() {
    panelOverlay->SetActive(true);
    panel2->object->SetActive(true);
    skillNumberText->SetText("Skill");
    // Reveals the first item without a tap, by the same path that later taps take.
    SpawnEq();
}

void PanelOpenGacha::SpawnEq() {
    if (celebrating) return;
    if (AudioManager::instance) AudioManager::instance->LoopSFX(false);
    PlayEffect("SFXButton");
    PlayEffect("SFXSuccess1");
    if (onSkipGacha) return SkipGacha();
    // A single item needs no grid. The first call finds dropCount 0 and reveals it; the next finds
    // 1 and closes.
    if (items.size() == 1 && dropCount == 1) return CloseGacha();
    RevealNext();
}

void PanelOpenGacha::SkipGacha() {
    // Set before the check below, so a skip during confetti is remembered and takes effect with
    // the next tap.
    onSkipGacha = true;
    if (celebrating) return;
    while (dropCount < std::ssize(items) && !items[dropCount].IsHighGrade()) ++dropCount;
    // With a common, an SSS and a common item and dropCount 0, the loop stops at 1 and the SSS
    // item is shown. The next call runs on to 3, which starts the grid.
    RevealNext();
}

void PanelOpenGacha::RevealNext() {
    // Cancels what is left of the previous reveal, so that its last animation does not cut into
    // the new one. Callers must check celebrating first: a reveal stopped during confetti could
    // leave the flag set and block later taps.
    reveal.Stop();
    // The position moves on as the reveal starts, not when it ends, so a tap during the reveal
    // goes to the next item.
    reveal = Start(dropCount < std::ssize(items) ? Reveal(items[dropCount++]) : GachaResult());
}

Routine PanelOpenGacha::Reveal(DrawnItem item) {
    panel2->Play("AnimatorGachaChest2_Star");
    // ShowItem adds a glow under this panel for each item; without this they would pile up.
    glowPanel2->object->DestroyChildren();
    panelConfetti->SetActive(false);
    // The item stays hidden until the confetti's 1.3 seconds are over.
    if (item.IsHighGrade()) co_await Celebrate();
    panel2->Restart(item.IsHighGrade() ? "AnimatorGachaChest2_OpenSSSv2" : "AnimatorGachaChest2_Open");
    ShowItem(item);
    co_await Seconds(item.IsHighGrade() && !onSkipGacha ? 1.5f : 0.6f);
    panel2->Play("AnimatorGachaChest2_Idle");
}

Routine PanelOpenGacha::Celebrate() {
    celebrating = true;
    panelConfettiItem.at(0)->SetActive(true);
    panelConfettiItem.at(1)->SetActive(false);
    // Stays on after this routine; the next Reveal or GachaResult switches it off.
    panelConfetti->SetActive(true);
    PlayEffect("SFXReward");
    co_await Seconds(0.8f);
    panelConfettiItem.at(0)->SetActive(false);
    panelConfettiItem.at(1)->SetActive(true);
    co_await Seconds(0.5f);
    celebrating = false;
}

void PanelOpenGacha::ShowItem(const DrawnItem& item) {
    // Rarities start at 1 and the lists at 0, so each list needs an entry for every rarity.
    const int look = item.record->eqRarity - 1;
    PlayEffect("ChestDrop");
    imageGot->sprite = item.definition->equipmentIcon;
    skillNumberText->SetText(item.definition->equipmentName);
    skillNumberText->gradient = textColor.at(look);
    glowPanel2->sprite = glowSpriteList.at(look);
    Instantiate(glows.at(look), glowPanel2->object);
    DebugLogger::Log(fmt::format("EQ {}", item.Marker()));
    imageGotSSS->SetActive(item.Marker() == DrawnItem::kSSSMarker);
}

Routine PanelOpenGacha::GachaResult() {
    panel2->object->SetActive(false);
    panelConfetti->SetActive(false);
    panel3->SetActive(true);
    for (size_t row = 0; row < itemParent.size(); ++row) {
        // Up to three items leave only the first row on; from four items, every row is on.
        itemParent[row]->SetActive(row == 0 || items.size() > kFewItems);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        PlayEffect("OpenChest");
        // Of ten items, 0 to 4 go into row 0 and 5 to 9 into row 1. An eleventh would need a third
        // row, or at() throws.
        const Ref<EqItemGacha> cell = Instantiate(itemPrefab, itemParent.at(i / kCellsPerRow));
        cell->SetColor(items[i].Marker());
        cell->SetFrame(glowSpriteList.at(LookOf(items[i].Marker())));
        cell->icon->sprite = items[i].definition->equipmentIcon;
        // Waits after each cell, so ten items take 2 seconds to appear, and the close button
        // follows a second later.
        co_await Seconds(0.2f);
    }
    PlayEffect("SFXReward");
    co_await Seconds(1);
    btnTapTopClose2->SetActive(true);
}

void PanelOpenGacha::CloseGacha() {
    if (const Ref<ShopManager> shop = Find<ShopManager>()) shop->GachaTutorCheck();
    PlayEffect("SFXButton");
    if (AudioManager::instance) AudioManager::instance->PauseBGM(false);
    // Comes last, because this panel is part of the scene being closed.
    Scenes::Close(SceneName::openGacha);
}
