/*
 * Shows the running expedition with its hero, weapon and earnings, and lets the player claim them.
 * The state lives in ExpeditionSystem: this screen keeps no count or timer value of its own, but
 * reads them again at each refresh. Set-up waits for that system's clock, then a repeating refresh
 * keeps the labels and the claim button current. Quick claims go their own way, free or after a
 * video, and both ways end in PayQuickClaim.
 */
#include "missions/expedition/expedition_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "combat/weapons/weapon_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "engine/motion/animator.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/board/mission_manager.h"
#include "missions/expedition/expedition_system.h"
#include "run/hero/player_detail.h"
#include "run/run_ads.h"

REGISTER(ExpeditionRewardItem)
REGISTER(ExpeditionManager)

namespace {

constexpr float kEffectLift = 40;
constexpr float kQuickClaimPause = 0.5f;  // seconds
constexpr int kSubscriberQuickClaims = 5, kSubscriberFreeClaims = 3;

// The system must exist before this screen starts, as the pointer is not checked.
ExpeditionSystem& Expedition() { return *ExpeditionSystem::instance; }

}  // namespace

void ExpeditionRewardItem::OnEnable() {
    // The enum's value is the index into the sprites, so their order must follow the enum's.
    rewardImage->SetSprite(SpriteOrFirst(rewardSprite, static_cast<int>(rewardType)));
    rarityImage->SetSprite(SpriteOrFirst(raritySprite, static_cast<int>(rarityType)));
}

// ---- Opening

void ExpeditionManager::OnStart() {
    // Both buttons stay off until SetUp has the clock and can tell what may be claimed.
    DisableButtons();
    ShowHero();
    ShowWeapon();
    Start(SetUp());
}

Routine ExpeditionManager::SetUp() {
    while (!Expedition().IsClockRunning()) co_await NextFrame();
    serverTimeText->SetText("Login Server Time: " + Expedition().serverTimeText);
    // A reset by the tutorial has to come before the slots and labels, which read the expedition's
    // state.
    CheckTutorial();
    CreateSlots();
    UpdateLabels();
    // The quick claim button is not part of this refresh. It changes only at set-up, on a press
    // and after a claim or a failed video.
    Every(1, 1, [this] { UpdateLabels(); });
    CheckQuickClaimAvailable();
}

void ExpeditionManager::CheckTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kExpedition) Expedition().ResetNewExp();
}

void ExpeditionManager::ShowHero() {
    characterDisplayParent->DestroyChildren();
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    const int character = player->playerCharacter;
    // The character's number is the index into both charInfos and the save keys, and at() throws
    // if either is too short.
    const Shared<CostumeInfo> costume = player->charInfos.at(character)->WornCostume(CostumeSaveKeys().at(character));
    if (!costume) return;
    characterAnimator->animations = costume->costumeAnimator;
    for (const CostumeVfx& effect : costume->vfxforUi) {
        const Vec2 place{effect.vfxLocalPos.x, effect.vfxLocalPos.y + kEffectLift};
        Instantiate(effect.costumeVfxObj, characterDisplayParent)->SetAnchoredPosition(place);
    }
}

void ExpeditionManager::ShowWeapon() {
    const Ref<PlayerDetail> hero = Find<PlayerDetail>();
    // Without a hero in the scene the weapon is null, and the loop then hides every weapon object.
    const Shared<EquipmentInfo> weapon = hero ? hero->weaponManager->startingWeapon : nullptr;
    for (std::size_t i = 0; i < characterWeaponObj.size(); ++i) {
        // The two lists run in parallel: object i is shown if the weapon's name is among the names
        // at i, so there must be a name entry for each object.
        characterWeaponObj[i]->SetActive(weapon && Contains(characterWeaponName.at(i), weapon->equipmentName));
    }
}

void ExpeditionManager::CreateSlots() {
    for (const ExpeditionSystem::Reward& reward : Expedition().rewardList) {
        const Ref<ExpeditionRewardItem> slot = Instantiate(expeditionRewardObject, expeditionRewardParent);
        // Hidden until UpdateEarnings finds something earned. OnEnable picks the sprite when the
        // slot is shown, so the type has to be set before that.
        slot->object->SetActive(false);
        slot->rewardType = reward.rewardType;
        expeditionRewardList.push_back(slot);
    }
}

// ---- Labels

std::string ExpeditionManager::TimeText(int seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    // Gives at most two units, and seconds only below an hour: 59 reads "59s", 120 reads "2m 0s",
    // 3600 reads "1h" and 3725 reads "1h 2m".
    if (time.Hours() == 0 && time.Minutes() == 0) return fmt::format("{}s", time.Seconds());
    if (time.Hours() == 0) return fmt::format("{}m {}s", time.Minutes(), time.Seconds());
    if (time.Minutes() == 0) return fmt::format("{}h", time.Hours());
    return fmt::format("{}h {}m", time.Hours(), time.Minutes());
}

void ExpeditionManager::UpdateLabels() {
    expeditionTimeText->SetText(TimeText(Expedition().Timers()));
    UpdateEarnings();
    UpdateCooldown();
    UpdateTextEarn();
}

void ExpeditionManager::UpdateEarnings() {
    for (const Ref<ExpeditionRewardItem> slot : expeditionRewardList) {
        // With true GetReward gives the amount earned so far; with false, as in UpdateTextEarn,
        // the rate per minute.
        const int earned = Expedition().GetReward(slot->rewardType, true);
        slot->object->SetActive(earned > 0);
        slot->rewardQty->SetText(RewardAmountText(earned));
        stickerPavo->SetActive(earned <= 0);
    }
}

void ExpeditionManager::UpdateCooldown() {
    const bool waiting = Expedition().IsCooldown();
    const TimeSpan left = TimeSpan::FromSeconds(Expedition().CooldownTime());
    // Coins alone decide: other rewards do not open the claim while no coins have been earned.
    expeditionClaimButton->SetInteractable(!waiting && Expedition().GetReward(RewardType::Coins, true) > 0);
    expeditionClaimText->SetText(waiting ? fmt::format("{:02}m {:02}s", left.Minutes(), left.Seconds()) : "CLAIM");
}

void ExpeditionManager::UpdateTextEarn() {
    expeditionFormulaText->SetText(fmt::format("{}/min", Expedition().GetReward(RewardType::Coins, false)));
}

void ExpeditionManager::CheckQuickClaimAvailable() {
    const int used = Expedition().QuickClaimCount(), max = Expedition().MaxQuickClaimCount();
    DebugLogger::Log(fmt::format("Check Quick Claim Button: {} - {}", used, max));
    // More than the maximum are used when a subscription has ended during the day.
    const int left = std::max(0, max - used);
    quickClaimAdsIcon->SetActive(used > 0);
    // Shows what is left, not what is used: 2 used of 5 reads "Limit 3/5".
    expeditionLimitQuickClaim->SetText(fmt::format("Limit {}/{}", left, max));
    expeditionQuickClaimButton->SetInteractable(left > 0);
    UpdateTextEarn();
}

// After a video that gave nothing, so that the player can try again as the notification says.
void ExpeditionManager::EnableButtons() {
    UpdateCooldown();
    CheckQuickClaimAvailable();
}

void ExpeditionManager::DisableButtons() {
    expeditionClaimButton->SetInteractable(false);
    expeditionQuickClaimButton->SetInteractable(false);
}

// ---- Claims

void ExpeditionManager::OpenRewardPanel() {
    // The claim comes before the mission report because the report saves the shared record, and
    // that save reads the expedition's times from the system.
    Expedition().Claim();
    MissionManager::instance->CheckMissionProgress(GlobalEnum::MissionTaskTypes::Expedition, 1);
    UpdateLabels();
    CheckQuickClaimAvailable();
}

void ExpeditionManager::QuickClaimReward() {
    // Turned off first, so that a second press cannot start another claim while this one is under
    // way. Each way out of here has to lead back to CheckQuickClaimAvailable, or the quick claim
    // button stays off.
    DisableButtons();
    const int used = Expedition().QuickClaimCount(), max = Expedition().MaxQuickClaimCount();
    DebugLogger::Log(fmt::format("Quick Claim Count: {} - Max: {}", used, max));
    if (used >= max) return CheckQuickClaimAvailable();

    // A subscriber is known only by the maximum of 5, so this constant must match what
    // MaxQuickClaimCount gives. With 0 to 2 used the claim is free, with 3 or 4 it takes a video,
    // and at 5 the check above has already refused it.
    if (max == kSubscriberQuickClaims && used < kSubscriberFreeClaims) {
        DebugLogger::Log("Quick Claim Free Subs");
        PayQuickClaim();
    } else if (max == ExpeditionSystem::maxQuickClaimNormal && used == 0) {
        DebugLogger::Log("Quick Claim Free Normal");
        PayQuickClaim();
    } else {
        DebugLogger::Log("Quick Claim Ads");
        WatchVideo();
    }
}

void ExpeditionManager::WatchVideo() {
    // Any value but 0 pays at once, without a video.
    if (Prefs::GetInt("remove_ads") != 0) return PayQuickClaim();
    if (!RunAds::CanShowVideo()) {
        DebugLogger::Log("Ads is not ready");
        PopUpController::Instance()->ShowNotification("Ads Not Ready", "Please try again in a few minutes");
        return EnableButtons();
    }
    // Nothing is counted as used yet: the claim is paid only when the callback reports a complete
    // video.
    RunAds::PlayVideo(this, "Show Rewarded ads", [this](bool complete) { OnRewardedVideoSuccessRevive(complete); });
}

void ExpeditionManager::OnRewardedVideoSuccessRevive(bool complete) {
    if (!complete) {
        DebugLogger::Log("Rewarded ads is not complete");
        PopUpController::Instance()->ShowNotification("Ads Not Complete", "Try Again in a few minutes");
        return EnableButtons();
    }
    DebugLogger::Log("Rewarded ad complete, give revive");
    PayQuickClaim();
}

// Does not check the limit itself, so a caller must have done so, as QuickClaimReward does.
void ExpeditionManager::PayQuickClaim() {
    Expedition().QuickClaim();
    DebugLogger::Log(fmt::format("Check Quick Claim Button 0: {} - {}", Expedition().QuickClaimCount(),
                                 Expedition().MaxQuickClaimCount()));
    // The button comes back half a second after the claim, and only if the new count still leaves
    // one.
    After(kQuickClaimPause, [this] { CheckQuickClaimAvailable(); });
}
