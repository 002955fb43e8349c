/*
 * Plays a chest as three pages, one after another. SetChestType places the chest and, 0.1 s later,
 * deals the cards hidden. The three ways to open meet in LeaveFirstPage, which hands over to the
 * level-up offer or turns to the cards. Reveal shows those one by one; TapTo1 moves on to the
 * items, and TapTo2 resumes the run. The flag passed down from the opening method decides whether
 * small chests come before the cards.
 */
#include "skills/legacy/panel_chest.h"

#include "combat/pickups/pickable_info.h"
#include "core/audio/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "menu/tutorial/tutorial_manager.h"

REGISTER(PanelChestDropObj)
REGISTER(ChestSkillGlowUI)
REGISTER(ChestSkillItem)
REGISTER(PanelChest)

namespace {

constexpr int kCardsPerRow = 3, kItemsPerRow = 2;
constexpr float kCardScale = 0.8f;
constexpr float kCardStep = 0.3f;  // seconds

void Hide(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& each : objects) each->SetActive(false);
}

}  // namespace

void PanelChestDropObj::SetObj(bool value) {
    glow->SetActive(value);
    anim->SetEnabled(value);
}

void PanelChestDropObj::OpenIMG() { anim->Play("Open"); }

void ChestSkillGlowUI::OnStart() {
    Hide(glow);
    Hide(glow2);
}

void ChestSkillGlowUI::EnableGlow(GlobalEnum::Rarity rarity) {
    const int index = static_cast<int>(rarity);
    glow.at(index)->SetActive(true);
    // The index is captured by value, since the call runs 0.5 s after this method has returned.
    After(0.5f, [this, index] { glow2.at(index)->SetActive(true); });
}

void ChestSkillGlowUI::DisableGlow() { Hide(glow); }

void ChestSkillItem::OpenChest() {
    anim->Play("InGameChest_Open");
    // Reveal waits for the same kOpenTime before it shows the card, so the chest goes as the card
    // comes. It must not be used after that.
    object->DestroyAfter(kOpenTime);
}

// ---- The first page

void PanelChest::SetChestType(const std::string&, Shared<PickableInfo> info, Ref<Object> chestObj) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const bool inTutorial = tutorial->onTutorial && tutorial->tutorialIndex == 1;
    TakeChest(info, inTutorial);
    chestUIDrop = Instantiate(chestObj, chestParent)->Get<PanelChestDropObj>();
    // The chest stays still until Introduce turns its animator on, 1.5 s later.
    chestUIDrop->SetObj(false);
    Start(Introduce());
    if (inTutorial) btnSkip->SetActive(false);
    if (DealsCards()) After(0.1f, [this] { AddSkillDrop(); });
}

Routine PanelChest::Introduce() {
    const Ref<Animator> page = panel1->Get<Animator>();
    page->Play("Gameplay_GetChest-Hide");
    PlayEffect("SFXColorBomb");
    page->Play("Gameplay_GetChest-Show");
    co_await Seconds(1);
    PlayEffect("SFXThud");
    co_await Seconds(0.5f);
    chestUIDrop->anim->SetEnabled(true);
    for (int i = 0; i < 5; ++i) {
        PlayEffect("ChestIdle");
        co_await Seconds(1.5f);
    }
}

void PanelChest::AddSkillDrop() {
    for (int i = 0; i < chestInfo->chestSkillCount; ++i) {
        const Ref<SkillOps> card = Instantiate(skillPrefab, RowOfCard(i));
        card->object->SetScale(kCardScale);
        Deal(card);
        card->object->SetActive(false);
    }
}

// Cards 0 to 2 go to row 0, 3 to 5 to row 1, and 6 to row 2.
Ref<Object> PanelChest::RowOfCard(int index) const { return skillParent.at(index / kCardsPerRow); }

// The three ways to open call this first, so that the buttons cannot start a second routine.
void PanelChest::HideButtons() {
    Hide({btnOpen, btnSkip});
    PlayEffect("SFXButton");
}

void PanelChest::OpenChest() {
    HideButtons();
    Start(Open(true));
}

void PanelChest::SkipChest() {
    HideButtons();
    Start(Open(false));
}

void PanelChest::SkipChestAnim() {
    HideButtons();
    Start(LeaveFirstPage(false));
}

Routine PanelChest::Open(bool fullReveal) {
    const GlobalEnum::Rarity rarity = chestInfo->pickableRarity;
    PlayEffect("SFXTicketOpen");
    // Relies on the order of the enum: Gold and whatever ranks above it wait 2.25 s longer for the
    // explosion.
    if (rarity >= GlobalEnum::Rarity::Gold) co_await Fanfare();
    pn1Explo.at(static_cast<int>(rarity))->SetActive(true);
    co_await Seconds(0.5f);
    chestUIDrop->OpenIMG();
    pn1Glow->EnableGlow(rarity);
    PlayEffect("SFXUnlock");
    co_await Seconds(2);
    layerFx->SetActive(false);
    Hide(pn1Explo);
    co_await LeaveFirstPage(fullReveal);
}

Routine PanelChest::Fanfare() {
    co_await Seconds(0.5f);
    layerFx->SetActive(true);
    co_await Seconds(0.25f);
    PlayEffect("SFXThud");
    textFx->SetActive(true);
    co_await Seconds(0.5f);
    PlayEffect("SFXReward");
    textFx->SetActive(false);
    confetiFx->SetActive(true);
    co_await Seconds(1);
}

// ---- The cards

Routine PanelChest::LeaveFirstPage(bool fullReveal) {
    // A chest that deals no cards skips the second page, whichever way it was opened.
    if (!DealsCards()) {
        co_await HandOverToLevelUp();
        CloseScene();
        co_return;
    }
    pn1Glow->DisableGlow();
    Hide({chestUIDrop->object, panel1});
    panel2->SetActive(true);
    skillNumberText->SetText(std::to_string(CardCount()) + " Skills");
    // For 3, 5 and 7 cards this gives 1, 2 and 3 rows, the ones that RowOfCard fills.
    const int parentCount = CardCount() < kCardsPerRow ? 1 : (CardCount() - 1) / 2;
    for (int i = 0; i < parentCount; ++i) skillParent.at(i)->SetActive(true);
    PlayEffect("SFXSuccess1");
    if (CardCount() == 0) co_return TapTo1();
    co_await Reveal(fullReveal);
}

Routine PanelChest::Reveal(bool full) {
    std::vector<Ref<ChestSkillItem>> smallChests;
    // Without the full reveal this loop is skipped and smallChests stays empty, which is why the
    // next loop tests full before it indexes. Seven cards take 7.7 s in full and 2.1 s without.
    for (int i = 0; full && i < CardCount(); ++i) {
        smallChests.push_back(Instantiate(skillChestPrefab, RowOfCard(i)));
        smallChests.back()->object->SetScale(kCardScale);
        PlayEffect("SFXTreasureDrop");
        co_await Seconds(kCardStep);
    }
    for (int i = 0; i < CardCount(); ++i) {
        if (full) {
            smallChests[i]->OpenChest();
            co_await Seconds(ChestSkillItem::kOpenTime);
        }
        PlayEffect("ChestDrop");
        skillFromDrop[i]->object->SetActive(true);
        co_await Seconds(kCardStep);
    }
    skillNumberText->SetText(std::to_string(CardCount()) + (CardCount() == 1 ? " Skill" : " Skills"));
    TellTutorial();
    co_await Seconds(0.25f);
    btnTapTopClose->SetActive(true);
}

// ---- The items

void PanelChest::TapTo1() {
    PlayEffect("SFXButton");
    panel2->SetActive(false);
    panel3->SetActive(true);
    Start(ShowItems());
}

Routine PanelChest::ShowItems() {
    for (int i = 0; i < std::ssize(itemToAdd); ++i) {
        if (i > 0) co_await Seconds(0.5f);
        // Items 0 and 1 share row 0, and item 2 opens row 1. A row is switched on as its first
        // item arrives, and an item past the last row makes at() throw.
        const Ref<Object> row = itemParent.at(i / kItemsPerRow);
        row->SetActive(true);
        PlayEffect("ChestDrop");
        Instantiate(skillPrefab, row)->SetItemData(itemToAdd[i]);
    }
    co_await Seconds(1);
    btnTapTopClose2->SetActive(true);
}

void PanelChest::TapTo2() { ResumeRun(); }
