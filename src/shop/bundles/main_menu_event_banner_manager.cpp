/*
 * Offers the bundles of the limited event in the main menu and hands over what was bought. A load
 * asks the server which bundles are already paid for, then a banner is built for each one left,
 * with one in the middle and the others waiting at the sides. A banner counts down by itself and
 * starts its own purchase, which returns to the manager by queue number. The manager then marks
 * the bundle bought, sends the flags to the server, grants the rewards and shows them in a popup
 * until it is closed. The lists of banners and of their data run in step and share currentIndex.
 */
#include "shop/bundles/main_menu_event_banner_manager.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/platform/store.h"
#include "engine/scene/find.h"
#include "engine/storage/json.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/merging/equipment_card.h"
#include "missions/events/data_event_list_manager.h"

REGISTER(PanelSkinBundle)
REGISTER(MainMenuEventBannerManager)

using GlobalEnum::CurrencyType;
using GlobalEnum::RewardTypes;

namespace {

// The first is how far to the side the banners not in view wait; the last is in seconds.
constexpr float kBannerOffset = 2000, kSlideTime = 0.5f, kTapToCloseDelay = 1;

// Gives null when the code's character lies past the player's list or none of its costumes has
// that code, so callers must test the result.
Shared<CostumeInfo> CostumeOf(const std::string& code) {
    const PlayerInfo& player = *PlayerInfo::instance;
    const int character = MainMenuEventBannerManager::GetCharNumberByCode(code);
    if (character >= std::ssize(player.charInfos)) return nullptr;
    for (const Shared<CostumeInfo>& costume : player.charInfos[character]->characterCostumes) {
        if (costume->costumeId == code) return costume;
    }
    return nullptr;
}

}  // namespace

// ---- A banner

void PanelSkinBundle::OnEnable() {
    // Counting starts again at each enabling. If the time had already run out, the next OnFrame
    // finds the timer still at or below zero and puts the ending text back.
    isCounting = true;
    UpdateLabelText();
    UpdatePriceText();
    countdownText->SetText(CountdownText(currentTimer));
}

// Takes the seconds left, not a moment in Unix time; OnFrame subtracts from this value directly.
void PanelSkinBundle::SetEndUnixTime(double secondsLeft) {
    currentTimer = secondsLeft;
    isCounting = true;
    countdownText->SetText(CountdownText(currentTimer));
}

void PanelSkinBundle::SetLabel(const std::string& text) {
    labelMessage = text;
    UpdateLabelText();
}

void PanelSkinBundle::SetPrice(const std::string& text) {
    price = text;
    UpdatePriceText();
}

void PanelSkinBundle::UpdateLabelText() { labelText->SetText(labelMessage); }
void PanelSkinBundle::UpdatePriceText() { priceText->SetText(price); }

void PanelSkinBundle::OnFrame() {
    if (!isCounting) return;
    currentTimer -= Time::Delta();
    if (currentTimer > 0) {
        countdownText->SetText(CountdownText(currentTimer));
        return;
    }
    // Stops the count so that the ending text is written once and not on every frame.
    isCounting = false;
    countdownText->SetText("Event ended");
}

// Shows only the two largest units that matter: 90000 seconds read as 1d 1h, 3700 as 1h 1m, and 59
// as 0m 59s. The colour tags are left for the label to interpret.
std::string PanelSkinBundle::CountdownText(double seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    std::string text;
    if (left.Days() >= 1) {
        text = fmt::format("<color=orange>{0}</color>d <color=orange>{1}</color>h", left.Days(), left.Hours());
    } else if (left.Hours() >= 1) {
        text = fmt::format("<color=orange>{0}</color>h <color=orange>{1}</color>m", left.Hours(), left.Minutes());
    } else {
        text = fmt::format("<color=orange>{0}</color>m <color=orange>{1}</color>s", left.Minutes(), left.Seconds());
    }
    return fmt::format("Available for: {0}", text);
}

void PanelSkinBundle::BuyBundle() {
    const Ref<MainMenuEventBannerManager> manager = Find<MainMenuEventBannerManager>();
    if (!manager) return;
    // The bundle is taken from the manager's current index, so this relies on the pressed banner
    // being the one in the middle.
    const Shared<BannerEventData> bundle = manager->activeBannerDatas.at(manager->currentIndex);
    // Copied so that the callback carries the number itself and does not reach back into this
    // banner, which RefreshBanners may have destroyed by then.
    const int queue = bannerQueue;
    Store::Buy(bundle->bannerSku, manager, PlayerInfo::WrittenAtOnce([manager, queue] { manager->BuyBanner(queue); }));
}

void PanelSkinBundle::ClosePanel() {
    if (const Ref<MainMenuEventBannerManager> manager = Find<MainMenuEventBannerManager>()) {
        manager->CloseBundleEventPanel();
    }
}

// ---- Loading

void MainMenuEventBannerManager::GetEventTime() { Start(EventBannerController()); }

// Every step must succeed before banners are built: an event, a reply, time left, and one readable
// flag for each bundle. Since it waits for the server, the results are there only some time after
// GetEventTime returns.
Routine MainMenuEventBannerManager::EventBannerController() {
    PlayerInfo& player = *PlayerInfo::instance;
    const Ref<DataEventListManager> events = DataEventListManager::instance;
    if (!events || events->EventLimited.empty()) {
        player.isStartPopup = false;
        co_return;
    }
    const double remaining = events->EventLimited.front().erm;
    const Form form = {{"player_id", player.GetPlayerID()},
                       {"event_code", event_code},
                       {"uid", player.uid},
                       {"sig", player.Signature()}};
    const std::optional<std::string> reply =
        co_await CommonWebRequest::PostRequestWithRetry(Config::URL() + "event/general_load/", form);
    if (!reply || remaining <= 0) {
        player.isStartPopup = false;
        co_return;
    }
    const Json state = Json::Parse(*reply);
    if (!state.Has("bundle")) {
        Log::Error("Event bundles: the reply has no list of bundles bought");
        co_return;
    }
    const std::string flags = state["bundle"].AsString();
    const std::vector<std::string> fields = Split(flags);
    // Flags are matched to bundles by position, so a shorter list could not be trusted to cover
    // them all. Extra flags are accepted and kept in the string.
    if (fields.size() < bannerDatas.size()) {
        Log::Error("Event bundles: the list of bundles bought is too short: " + flags);
        co_return;
    }
    totalPaidBanner = 0;
    for (std::size_t i = 0; i < bannerDatas.size(); ++i) {
        const std::optional<int> flag = TryParseInt(fields[i]);
        if (!flag) {
            Log::Error("Event bundles: a flag is not a number: " + flags);
            co_return;
        }
        // Only a flag of exactly 1 counts as paid; any other number leaves the bundle on offer.
        totalPaidBanner += *flag == 1 ? 1 : 0;
    }
    // Stored only after every needed flag has parsed, so a bad reply leaves the earlier strings
    // alone. The modified one is what purchases change and what is sent back.
    eb_bundle_original = eb_bundle_modified = flags;
    if (totalPaidBanner == std::ssize(bannerDatas)) {
        // An end time of zero makes SetupEventBanner return at once, so no banner can be built
        // once everything is bought.
        endTime = 0;
        player.isStartPopup = false;
        co_return;
    }
    endTime = remaining;
    SetupEventBanner();
    // The banners are built in either case, but the panel opens by itself only while isStartPopup
    // is set. Clearing the flag afterwards keeps a later load from opening it again.
    if (endTime > 0 && player.isStartPopup) ShowBundlePanel();
    player.isStartPopup = false;
}

// The queue number is the banner's place in the definitions, so that a purchase sets the flag of its own bundle.
void MainMenuEventBannerManager::SetupEventBanner() {
    if (endTime <= 0) return;
    const std::vector<std::string> flags = Split(eb_bundle_modified);
    bannerQueue = 0;
    for (const Shared<BannerEventData>& data : bannerDatas) {
        // Counts skipped bundles too: with flags 0, 1, 0 the two banners get queue numbers 0 and
        // 2.
        const int queue = bannerQueue++;
        const bool bought = queue < std::ssize(flags) && flags[queue] == "1";
        // The store's own record of ownership also hides a bundle, even if the server's flag does
        // not say it was bought.
        if (bought || Store::Owns(data->bannerSku)) continue;
        CreateAndSetupBanner(data);
        // The banner just made is the last in the list, because CreateAndSetupBanner appends it.
        activeBanners.back()->bannerQueue = queue;
    }
    SetInitialBannerPosition();
}

void MainMenuEventBannerManager::CreateAndSetupBanner(Shared<BannerEventData> data) {
    const Ref<PanelSkinBundle> banner = Instantiate(data->bannerPrefabs, bannerParent)->Get<PanelSkinBundle>();
    banner->object->SetName("Bundle " + data->bannerName);
    banner->SetEndUnixTime(endTime);
    banner->SetLabel(data->bannerLabel);
    banner->SetPrice(Store::LocalizedPrice(data->bannerSku));
    if (banner->imageAnimator && !data->costumeCodes.empty()) {
        // Without a known costume the figure keeps the animations of its prefab.
        if (const Shared<CostumeInfo> costume = CostumeOf(data->costumeCodes.front())) {
            banner->imageAnimator->animations = costume->costumeAnimator;
        }
    }
    if (const Ref<Object> contents = banner->object->FindChild("Contents")) ShowContents(*data, contents);
    // Both lists must grow together, for the same index is used in each. The data is moved only
    // here, after its last use.
    activeBanners.push_back(banner);
    activeBannerDatas.push_back(std::move(data));
}

// What the bundle holds, beside its costume, which the banner's figure wears.
void MainMenuEventBannerManager::ShowContents(const BannerEventData& bundle, const Ref<Object>& contents) const {
    for (const RewardItems& item : bundle.rewardItems) {
        Instantiate(rewardBoxPrefab, contents)->SetRewardBox(item.Icon(), rewardFrame, ToText(item.rewardValue));
    }
    for (const Shared<EquipmentPlayer>& item : bundle.rewardEquipments) {
        // The card gets a copy, so nothing done to the card's item can reach the bundle's
        // definition.
        Instantiate(equipmentCard, contents)->SetCardDataDisplay(std::make_shared<EquipmentPlayer>(*item));
    }
}

void MainMenuEventBannerManager::SetInitialBannerPosition() {
    if (activeBanners.empty()) return;
    // Int leaves out its upper bound, so each draw is a valid index; an empty list has been turned
    // away above.
    currentIndex = Random::Int(0, static_cast<int>(activeBanners.size()));
    for (int i = 0; i < std::ssize(activeBanners); ++i) {
        // With three banners and index 1 the places are -2000, 0 and 2000. MoveBanner counts on
        // this: earlier banners wait on the left, later ones on the right.
        const float x = i < currentIndex ? -kBannerOffset : i > currentIndex ? kBannerOffset : 0;
        activeBanners[i]->object->SetAnchoredPosition({x, 0});
    }
    UpdateArrowsVisibility();
}

void MainMenuEventBannerManager::UpdateArrowsVisibility() {
    leftArrow->SetActive(currentIndex > 0);
    // The signed size matters: for an empty list the right side is -1 and the arrow is hidden,
    // where an unsigned size would wrap round to a huge number.
    rightArrow->SetActive(currentIndex < std::ssize(activeBanners) - 1);
}

// The direction should be 1 or -1. A step of 2 would send the current banner twice as far and
// leave the skipped one on the wrong side.
void MainMenuEventBannerManager::MoveBanner(int direction) {
    if (activeBanners.empty()) return;
    // At either end the clamp gives back the current index, so nothing slides.
    const int target = std::clamp(currentIndex + direction, 0, static_cast<int>(activeBanners.size()) - 1);
    if (target != currentIndex) {
        // Going forward, the current banner leaves to -2000 while the next comes in from 2000;
        // going back mirrors this.
        Tween::AnchoredMoveX(activeBanners[currentIndex]->object, static_cast<float>(-direction) * kBannerOffset,
                             kSlideTime);
        Tween::AnchoredMoveX(activeBanners[target]->object, 0, kSlideTime);
        currentIndex = target;
    }
    UpdateArrowsVisibility();
}

// Hides the panel, rather than opening it empty, when no banner is left.
void MainMenuEventBannerManager::ShowBundlePanel() { bundlePanel->SetActive(!activeBanners.empty()); }

void MainMenuEventBannerManager::CloseBundleEventPanel() { bundlePanel->SetActive(false); }

// ---- Buying

int MainMenuEventBannerManager::GetCharNumberByCode(const std::string& code) { return CharacterOfCostume(code); }

// The store has been paid, so the bundle is granted whatever becomes of the record of it on the server.
void MainMenuEventBannerManager::BuyBanner(int queue) {
    // Searches by queue number because it is not an index into the active lists: if the second of
    // three bundles was skipped, queue 2 stands at index 1.
    const auto bought = std::ranges::find_if(
        activeBanners, [queue](const Ref<PanelSkinBundle>& banner) { return banner->bannerQueue == queue; });
    if (bought == activeBanners.end()) return;
    // This shared copy keeps the bundle alive while GiveRewards uses it by reference, for
    // RefreshBanners clears the list it came from.
    const Shared<BannerEventData> bundle = activeBannerDatas.at(bought - activeBanners.begin());
    std::vector<std::string> flags = Split(eb_bundle_modified);
    if (queue < std::ssize(flags)) flags[queue] = "1";
    const std::string modified = Join(flags);
    // Updated before the rewards are given, since RefreshBanners may rebuild the banners from
    // these flags and must leave this bundle out.
    eb_bundle_modified = modified;
    PlayerInfo::instance->Start(SaveBought(modified));
    GiveRewards(*bundle);
}

// The flags come by value because the routine can still be waiting after its caller has returned.
// The form is filled before the wait, and only the reply is used after it.
Routine MainMenuEventBannerManager::SaveBought(std::string flags) {
    const PlayerInfo& player = *PlayerInfo::instance;
    const Form form = {{"player_id", player.GetPlayerID()},
                       {"event_code", event_code},
                       {"bundle", flags},
                       {"uid", player.uid},
                       {"sig", player.Signature()}};
    const std::optional<std::string> reply =
        co_await CommonWebRequest::PostRequestWithRetry(Config::URL() + "s/event/general_save", form);
    // The reply is only logged, whether it came or not; the rewards do not depend on it.
    Log::Warning("Result Buy Banner Event " + reply.value_or("none"));
}

// The popup is filled before it is shown. The banners are refreshed only after the rewards have
// been handed out, and the button that closes the popup comes last, after a delay.
void MainMenuEventBannerManager::GiveRewards(const BannerEventData& bundle) {
    GiveRewardItem(bundle);
    GiveRewardCostume(bundle);
    GiveRewardEquipment(bundle);
    PlayEffect("SFXReward");
    rewardBannerPopUpPanel->SetActive(true);
    RefreshBanners();
    Start(OfferClose());
}

Routine MainMenuEventBannerManager::OfferClose() {
    // Holds back the closing button for a second, so that a hurried tap does not dismiss the
    // rewards unseen.
    co_await Seconds(kTapToCloseDelay);
    tapToCloseButton->SetActive(true);
}

void MainMenuEventBannerManager::GiveRewardItem(const BannerEventData& bundle) {
    PlayerInfo& player = *PlayerInfo::instance;
    for (const RewardItems& item : bundle.rewardItems) {
        switch (item.rewardTypes) {
            case RewardTypes::COIN: player.SetCurrencyAdd(CurrencyType::Coin, item.rewardValue); break;
            case RewardTypes::DIAMOND: player.SetCurrencyAdd(CurrencyType::Gems, item.rewardValue); break;
            case RewardTypes::GOLDKEY: player.SetKeys(GlobalEnum::GachaCurrencyType::GoldKey, item.rewardValue); break;
            case RewardTypes::FRAME: player.GetNewFrame(item.rewardId); break;
            default: Log::Info("Reward type is not available");
        }
        const Ref<RewardBox> box = Instantiate(rewardBoxPrefab, rewardItemParent);
        box->SetRewardBox(item.Icon(), rewardFrame, ToText(item.rewardValue));
        // Kept so that CloseRewardBanner can destroy the view; the costume and equipment steps add
        // theirs to the same list.
        currentRewardBox.push_back(box->object);
    }
}

void MainMenuEventBannerManager::GiveRewardCostume(const BannerEventData& bundle) {
    if (bundle.costumeCodes.empty()) return;
    PlayerInfo& player = *PlayerInfo::instance;
    const std::string& first = bundle.costumeCodes.front();
    // The first code decides for the whole set: if the player has it, gems are given in place of
    // the costumes, otherwise every code is added.
    if (Contains(player.costumes, first)) {
        // A bundle that names no return yields 0 gems, and its box shows that amount.
        const int gems = bundle.costumeDiamondReturn.empty() ? 0 : bundle.costumeDiamondReturn.front();
        player.SetCurrencyAdd(CurrencyType::Gems, gems);
        const Ref<RewardBox> box = Instantiate(rewardBoxPrefab, rewardItemParent);
        box->SetRewardBox(diamondIcon, rewardFrame, ToText(gems));
        currentRewardBox.push_back(box->object);
        // Each branch sets both the figure and the text, because the popup is reused and may still
        // show the state of an earlier purchase.
        animatorUiPopUp->object->SetActive(false);
        convertedText->SetActive(true);
    } else {
        // Costumes are held in one string parted by commas, so "a" with b and c added becomes
        // "a,b,c".
        for (const std::string& code : bundle.costumeCodes) player.costumes += "," + code;
        animatorUiPopUp->object->SetActive(true);
        if (const Shared<CostumeInfo> costume = CostumeOf(first)) {
            animatorUiPopUp->animations = costume->costumeAnimator;
            animatorUiPopUp->Play("Win");
        }
        convertedText->SetActive(false);
    }
    // Comes after both branches, so the save is started once the gems or the costumes have
    // changed.
    player.Start(player.SyncAndSavePlayerData());
}

void MainMenuEventBannerManager::GiveRewardEquipment(const BannerEventData& bundle) {
    for (const Shared<EquipmentPlayer>& item : bundle.rewardEquipments) {
        // The player gets a separate piece, so changes to it do not alter the bundle's definition.
        // The card shows this same piece, not another copy.
        const Shared<EquipmentPlayer> granted = std::make_shared<EquipmentPlayer>(*item);
        PlayerInfo::instance->AddnewEquipment(granted);
        const Ref<EquipmentCard> card = Instantiate(equipmentCard, rewardItemParent);
        card->SetCardDataDisplay(granted);
        currentRewardBox.push_back(card->object);
    }
}

void MainMenuEventBannerManager::RefreshBanners() {
    // The banners are destroyed and both lists emptied together, since SetupEventBanner only
    // appends and would otherwise add to the old ones.
    for (const Ref<PanelSkinBundle>& banner : activeBanners) banner->object->Destroy();
    activeBanners.clear();
    activeBannerDatas.clear();
    // Rebuilds only while isStartPopup is set; otherwise the lists stay empty until the next
    // setup.
    if (!PlayerInfo::instance->isStartPopup) return;
    SetupEventBanner();
    ShowBundlePanel();
    PlayerInfo::instance->isStartPopup = false;
}

void MainMenuEventBannerManager::CloseRewardBanner() {
    rewardBannerPopUpPanel->SetActive(false);
    for (const Ref<Object>& view : currentRewardBox) view->Destroy();
    // The destroyed views must leave the list too, or the next closing would destroy them again.
    currentRewardBox.clear();
    bundlePanel->SetActive(false);
    // Hidden again so that the next purchase also waits for OfferClose to bring it back.
    tapToCloseButton->SetActive(false);
}
