/*
 * Runs the show of one chest as a chain of timed routines. SetChestType starts two of them side by
 * side: DropChest, which lands the chest and deals the cards, and CountDown, which opens it if
 * nobody does. Opening leads to Reveal, ShortReveal or OpenLevelUp. The reveals walk the cards by
 * index, and card i belongs with beam, bubble and target i, so those lists must be at least as
 * long as the deal.
 */
#include "skills/chest/panel_chest_new.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "combat/pickups/pickable_info.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/particles.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/tutorial/tutorial_manager.h"

REGISTER(PanelChestNew)

namespace {

// Fifty waits of 0.1 s make about five seconds, longer than the 1.4 s that DropChest needs to land
// the chest and deal, so the cards exist when it opens by itself.
constexpr int kCountdownTenths = 50;
constexpr float kCardFlight = 0.15f;  // seconds

// Seconds between the last beam and the bubbles, which keep the show in time with its music.
float PauseAfterBeams(int cards) {
    // RaiseBeams already takes longer with more cards. For three cards, 2.5 s of beams and 4 s
    // here make 6.5 s; for seven, 5.25 s and 2.25 s make 7.5 s.
    switch (cards) {
        case 3: return 4;
        case 5: return 2.35f;
        case 7: return 2.25f;
        default: return 5.5f;
    }
}

}  // namespace

// ---- Until it opens

void PanelChestNew::SetChestType(Shared<PickableInfo> pickableInfo) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    TakeChest(pickableInfo, tutorial->onTutorial || tutorial->tutorialIndex == 1);
    ShowLook();
    btnOpen->SetActive(false);
    btnSkip->SetActive(DealsCards());
    PauseMusic(true);
    dropping = Start(DropChest());
    AutoOpenChestCountdown = Start(CountDown());
}

void PanelChestNew::ShowLook() {
    const Look& look = looks.at(static_cast<int>(chestInfo->pickableRarity));
    closedChest->sprite = look.closed;
    openChest->sprite = look.open;
    for (const Ref<Image>& light : lights) light->color = look.light;
}

Routine PanelChestNew::DropChest() {
    titleText->object->SetActive(false);
    chestAnim->Play("ChestSkillMainDrop");
    co_await Seconds(0.4f);
    PlayEffect("SFXTreasureDrop");
    co_await Seconds(0.5f);
    chestAnim->Play("ChestSkillMainIdle");
    // A skip during the fall has already set opened. Without this test the sound would start after
    // StopWaiting had stopped it, and play on.
    if (!opened) idleSound = Every(0.5f, 1, [] { PlayEffect("ChestIdle"); });
    if (DealsCards()) {
        co_await Seconds(0.5f);
        AddSkillDrop();
    }
    // Shown after the deal, so that a press cannot start Reveal with no cards.
    btnOpen->SetActive(!opened);
}

void PanelChestNew::AddSkillDrop() {
    for (int i = 0; i < chestInfo->chestSkillCount; ++i) {
        const Ref<SkillOps> card = Instantiate(skillPrefab, areaToSpawn);
        card->object->SetScale(0);
        card->object->SetPosition(bubbleGlowTarget->Position());
        Deal(card);
    }
}

Routine PanelChestNew::CountDown() {
    chestCountdownText->object->SetActive(true);
    const auto show = [this](int seconds) {
        chestCountdownText->SetText(ReplaceAll(tempTextCountdown, "{$}", ToText(seconds)));
    };
    for (int tenths = kCountdownTenths; tenths > 0; --tenths) {
        // Rounds to the nearest second: 50 to 45 tenths show 5, 44 to 35 show 4, and the last four
        // show 0.
        show((tenths + 5) / 10);
        co_await Seconds(0.1f);
    }
    show(0);
    // Has to be last, because OpenChest stops this very routine through StopWaiting.
    OpenChest();
}

void PanelChestNew::StopWaiting() {
    // Both ways to open test this flag, so the button, the skip and the countdown start one reveal
    // between them. The dropping routine is left running, because ShortReveal waits for it.
    opened = true;
    for (const Ref<Object>& each : {btnOpen, btnSkip, Ref<Object>(chestCountdownText->object)}) each->SetActive(false);
    idleSound.Stop();
    AutoOpenChestCountdown.Stop();
}

void PanelChestNew::LiftLid() {
    chestAnim->Play("ChestSkillMainOpen");
    PlayEffect("SFXTicketOpen");
}

void PanelChestNew::OpenChest() {
    if (opened) return;
    StopWaiting();
    LiftLid();
    Start(DealsCards() ? Reveal() : OpenLevelUp());
}

void PanelChestNew::OpenChestSkip() {
    if (opened) return;
    StopWaiting();
    Start(ShortReveal());
}

Routine PanelChestNew::OpenLevelUp() {
    PlayEffect("SFXColorBomb");
    co_await HandOverToLevelUp();
    PauseMusic(false);
    CloseScene();
}

void PanelChestNew::CloseChest() {
    audioSource->Stop();
    ResumeRun();
}

// ---- The reveal

Routine PanelChestNew::Reveal() {
    PlayRevealMusic();
    PlayEffect("SFXCoke");
    co_await Seconds(1);
    co_await StartFountains();
    co_await RaiseBeams();
    DebugLogger::Log("Delay1 " + ToText(PauseAfterBeams(CardCount())));
    co_await Seconds(PauseAfterBeams(CardCount()));
    co_await TurnBeamsIntoBubbles();
    ShowTitle(WinningsTitle());
    co_await Seconds(0.5f);
    co_await GatherBubbles();
    co_await TurnCardsUp();
    TellTutorial();
    co_await ShowItems();
}

Routine PanelChestNew::ShortReveal() {
    // A skip can come before the chest has landed. If the lid were lifted at once, DropChest would
    // play its idle animation over it, and CardCount could still be 0.
    if (dropping.IsRunning()) co_await dropping.Finished();
    LiftLid();
    for (int i = 0; i < CardCount(); ++i) skillCardTargets.at(i)->SetActive(true);
    co_await Seconds(0.5f);
    co_await TurnCardsUp();
    co_await ShowItems();
}

void PanelChestNew::PlayRevealMusic() {
    if (AudioManager::instance) audioSource->volume = AudioManager::instance->bgmSource->volume;
    // 1, 3, 5 and 7 cards give 0, 1, 2 and 3. For an even count the source keeps the clip it has.
    const int clip = CardCount() / 2;
    if (CardCount() % 2 == 1 && clip < std::ssize(audioClips)) audioSource->clip = audioClips[clip];
    audioSource->Play();
}

Routine PanelChestNew::StartFountains() {
    const bool isRich = CardCount() > 3;
    // The signed size matters: with no fountains and few cards the bound is -1, and the loop is
    // skipped.
    for (int i = 0; i < std::ssize(coins) - (isRich ? 0 : 1); ++i) {
        coins[i]->SetActive(true);
        for (const Ref<Particles>& spray : coins[i]->GetAllInChildren<Particles>()) {
            spray->duration = isRich ? 12 : 7;
            spray->Play();
        }
        co_await Seconds(0.25f);
    }
}

Routine PanelChestNew::RaiseBeams() {
    for (int i = 0; i < CardCount(); ++i) {
        barGlows.at(i)->SetActive(true);
        skillCardTargets.at(i)->SetActive(true);
        PlayEffect("SFXNitroWind");
        // The third and the fifth might be the last: the show holds its breath there.
        if (i != 2 && i != 4) {
            co_await Seconds(0.25f);
            continue;
        }
        co_await Seconds(1.5f);
        PlayEffect("SFXUnlock");
        co_await Seconds(0.5f);
        PlayEffect("vesk_happy");
        PlayEffect("pavo_happy");
        ShowTitle("Congratulation");
    }
}

Routine PanelChestNew::TurnBeamsIntoBubbles() {
    if (CardCount() > 4) vfxConfetti->SetActive(true);
    for (int i = 0; i < CardCount(); ++i) {
        barGlows.at(i)->Get<Animator>()->Play("ChestGlowBar_Close");
        co_await Seconds(0.15f);
        bubbleGlows.at(i)->SetActive(true);
        PlayEffect("SFXSupercarTransition");
    }
}

Routine PanelChestNew::GatherBubbles() {
    for (int i = 0; i < CardCount(); ++i) {
        Tween::Move(bubbleGlows.at(i), bubbleGlowTarget->Position(), 0.5f).SetEase(Ease::InOutBounce).SetSnapping();
        PlayEffect("SFXColorBomb");
        co_await Seconds(0.1f);
    }
    PlayEffect("SFXNitroWind");
    // The last bubble set off 0.1 s ago and flies for 0.5 s, so this wait lets it arrive.
    co_await Seconds(0.5f);
}

Routine PanelChestNew::TurnCardsUp() {
    for (int i = 0; i < CardCount(); ++i) {
        const Ref<SkillOps> card = skillFromDrop[i];
        const Vec3 place = skillCardTargets.at(i)->Position();
        card->object->Get<Animator>()->Play("ChestSkillCard_Open2");
        Tween::Move(card->object, place, kCardFlight);
        Tween::Move(bubbleGlows.at(i), place, kCardFlight).SetEase(Ease::OutBounce).SetSnapping();
        PlayEffect("SFXColorBomb");
        // HideMe gives the card its final size, so it waits for the flight to end. One card takes
        // 0.3 s in all, and seven take 2.1 s.
        co_await Seconds(kCardFlight);
        card->HideMe();
        co_await Seconds(kCardFlight);
        bubbleGlows.at(i)->SetActive(false);
    }
}

Routine PanelChestNew::ShowItems() {
    co_await Seconds(0.2f);
    // By index: the pickup may still be adding lines.
    for (int i = 0; i < std::ssize(itemToAdd); ++i) {
        PlayEffect("ChestDrop");
        Instantiate(bonusPrefab, areaOfBonus)->SetItemData(itemToAdd[i]);
        co_await Seconds(0.1f);
    }
    co_await Seconds(0.5f);
    btnClose->SetActive(true);
}

void PanelChestNew::ShowTitle(const std::string& title) {
    titleText->SetText(title);
    titleText->object->SetActive(false);  // so that it pops in again
    titleText->object->SetActive(true);
}

std::string PanelChestNew::WinningsTitle() const {
    // Skills can run out midway through a deal: five cards of which two are pickups give "3
    // skills".
    const auto skills = std::ranges::count_if(skillFromDrop, [](const auto& card) { return card->IsSkill(); });
    // A chest dealt after every skill is full holds only pickups, and must not promise a skill.
    const std::string winnings = skills == 0 ? "rewards" : skills < 2 ? "skill" : fmt::format("{} skills", skills);
    return ReplaceAll(tempTextTitle, "{$}", "<color=#D486FF>" + winnings + "</color>");
}
