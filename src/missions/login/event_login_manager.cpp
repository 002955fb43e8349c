/*
 * Runs a login event screen whose state, the days claimed, today's claim and the streak boxes
 * taken, comes from a server. Opening it fetches the server time, then the event state;
 * SetUpDailyLoginEvent draws cards, boxes and tabs from that, and OnFrame carries the clock on. A
 * claim credits rewards, changes the members and starts SaveEventInfo, which keeps a copy on the
 * device until the server confirms it. The next load merges such a copy into the answer, so a
 * claim whose save was lost still counts as made.
 */
#include "missions/login/event_login_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "core/analytics_manager.h"
#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/clock.h"
#include "engine/motion/tween.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "missions/login/dl_event_progress_reward_info.h"

using GlobalEnum::RewardTypes;

REGISTER(DLEventRewardBox)
REGISTER(ProgressRewardBox)
REGISTER(EventLoginManager)

namespace {

constexpr char kFromDaily[] = "FromDaily";
constexpr float kStickerHeight = -100, kStickerTime = 1.5f;
constexpr float kSliderTime = 0.5f;
constexpr float kRetryDelay = 0.15f;
constexpr char kUnsentKey[] = "login_event_unsent";
// eventEnd is the clock plus the remaining seconds, so network delay shifts it a little from one
// load to the next.
constexpr double kSameRound = 3600;  // seconds by which two readings of the event's end may differ

bool SameDate(double a, double b) { return DateTime::FromUnix(a).Date() == DateTime::FromUnix(b).Date(); }

// rewardTypes sets the number of lines; the sprite and count lists run parallel to it, and at()
// throws if either is shorter.
std::vector<RewardItems> LinesOf(const DLEventRewardData& data) {
    std::vector<RewardItems> lines;
    for (std::size_t i = 0; i < data.rewardTypes.size(); ++i) {
        lines.push_back({data.rewardTypes[i], data.rewardSprite.at(i), data.rewardCount.at(i), ""});
    }
    return lines;
}

void Credit(const std::vector<RewardItems>& lines) {
    const Ref<RewardManager> rewards = RewardManager::Instance();
    rewards->ClearList();
    for (const RewardItems& line : lines) rewards->AddCurrencyReward(line.rewardTypes, line.rewardValue);
}

void ShowAll(const std::vector<RewardItems>& lines) {
    const Ref<PopUpController> popUps = PopUpController::Instance();
    popUps->ShowAllReward(lines, {}, false);
    popUps->AddInvent2(lines, "mainmenu");
}

}  // namespace

// ---- A day card

void DLEventRewardBox::SetUpCard(const std::vector<Sprite>& icons, const std::vector<int>& counts, int day, int index,
                                 Ref<EventLoginManager> eventLoginManager,
                                 const std::vector<RewardTypes>& rewardTypes) {
    // day counts from 1 and is for display and analytics; index is the card's place on the current
    // page, which is what a claim passes back.
    dayCountText->SetText("DAY " + ToText(day));
    cardDay = ToText(day);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= icons.size()) {
            rewards[i]->object->SetActive(false);
            continue;
        }
        rewards[i]->SetReward(icons[i], counts.at(i));
        rewards[i]->CheckGlow(rewardTypes.at(i));
    }
    manager = eventLoginManager;
    boxIndex = index;
}

void DLEventRewardBox::SetCardToCurrent() {
    cardBackground->SetSprite(currentCardBackground);
    glow->SetActive(true);
    checkMark->SetActive(false);
    claimButton->SetInteractable(true);
}

void DLEventRewardBox::SetCardToDefault() {
    cardBackground->SetSprite(nextCardBackground);
    glow->SetActive(false);
    checkMark->SetActive(false);
    claimButton->SetInteractable(false);
}

void DLEventRewardBox::SetCardClaimed() {
    cardBackground->SetSprite(claimedCardBackground);
    glow->SetActive(false);
    checkMark->SetActive(true);
    claimButton->SetInteractable(false);
}

void DLEventRewardBox::ClaimReward() {
    manager->ClaimRewardNormal(boxIndex);
    AnalyticsManager::Instance()->CustomLog("Days_Login_30", "Monthly_Login_Day", cardDay);
}

// ---- A streak box

void ProgressRewardBox::SetBoxToCantBeClaimed() {
    rewardIcon->SetSprite(unclaimedBoxSprite);
    // Stays pressable although nothing can be claimed: the tap opens the info pop-up through
    // canShowInfo.
    claimButton->SetInteractable(true);
    glow->SetActive(false);
    canShowInfo = true;
}

void ProgressRewardBox::SetBoxToCanBeClaimed() {
    rewardIcon->SetSprite(unclaimedBoxSprite);
    claimButton->SetInteractable(true);
    glow->SetActive(true);
    canShowInfo = false;
}

void ProgressRewardBox::SetBoxToClaimed() {
    rewardIcon->SetSprite(claimedBoxSprite);
    claimButton->SetInteractable(false);
    glow->SetActive(false);
    canShowInfo = false;
}

// The glow doubles as the state: it is lit in SetBoxToCanBeClaimed and put out in the other two
// states, so changing it for looks alone would change what can be claimed.
bool ProgressRewardBox::IsClaimable() const { return glow->IsActiveSelf(); }

void ProgressRewardBox::SetIndexNumber(int index, Ref<EventLoginManager> loginManager) {
    boxIndex = index;
    manager = loginManager;
}

// A tap on a box not yet earned shows its contents. A tap on an earned one claims all glowing
// boxes together: with boxes 0 and 1 lit, either tap pays both and shows one pop-up.
void ProgressRewardBox::ClaimReward() {
    if (canShowInfo) {
        DebugLogger::Log(fmt::format("Show reward info in progress box number: {}", boxIndex));
        return manager->ShowProgressRewardInfo(boxIndex);
    }
    DebugLogger::Log(fmt::format("Claim reward in progress box number: {}", boxIndex));
    std::vector<RewardItems> lines;
    std::vector<int> counted;
    for (const Ref<ProgressRewardBox>& box : manager->progressRewardBoxes) {
        if (!box->IsClaimable()) continue;
        const std::vector<RewardItems> boxLines = LinesOf(*manager->streakRewardDatas.at(box->boxIndex));
        lines.insert(lines.end(), boxLines.begin(), boxLines.end());
        // Puts the glow out, so the box no longer counts as claimable.
        box->SetBoxToClaimed();
        counted.push_back(box->boxIndex);
    }
    manager->GiveReward(lines, counted);
}

// ---- The screen

void EventLoginManager::OnStart() {
    for (const Ref<Object>& sticker : {pavoSticker, veskSticker}) {
        if (sticker) Tween::AnchoredMoveY(sticker, kStickerHeight, kStickerTime).SetEase(Ease::OutBounce);
    }
    // Keeps OnFrame from running the countdown until a state has been loaded.
    isValidTime = false;
    loadingPanel->SetActive(true);
    loginPanel->SetActive(false);
    Start(GetTimeNow());
}

void EventLoginManager::OnFrame() {
    if (isValidTime) UpdateTime();
}

Routine EventLoginManager::GetTimeNow() {
    const WebReply reply = co_await Http::Get({.url = Config::SERVER_TIME_URL()});
    const Json time = reply.Ok() ? Json::Parse(reply.text) : Json();
    if (time["i_time_now"].AsDouble() <= 0) {
        DebugLogger::Error("Get time error, try again later");
        co_return;
    }
    DebugLogger::Log("Get time success, load event data");
    currentTime = time["i_time_now"].AsDouble();
    StartLoad();
}

void EventLoginManager::StartLoad() { Start(LoadEventInfo()); }

Routine EventLoginManager::LoadEventInfo() {
    const PlayerInfo& player = *PlayerInfo::instance;
    const WebReply reply = co_await Http::Post({.url = Config::URL() + eventLoadUrl,
                                                .form = {{"player_id", player.GetPlayerID()},
                                                         {"event_code", eventCode},
                                                         {"uid", player.uid},
                                                         {"sig", player.Signature()}}});
    const Json state = Json::Parse(reply.text);
    // An answer spoilt on the way is no state of the event: taken as one, it would drop the claims that this device
    // has not yet brought to the server, and start a new load at every frame.
    const bool readable = state.IsObject() && !state["streak"].IsArray() && TryParseInt(state["day"].AsString());
    if (!reply.Ok() || !readable) {
        DebugLogger::Error("Load event data error, " + (reply.Ok() ? "an answer that cannot be read" : reply.error));
        co_await Seconds(kRetryDelay);
        StartLoad();
        co_return;
    }
    eventName = state["e_name"].AsString();
    eventStatus = state["e_sts"].AsString();
    eventTimeRemaining = state["e_rem"].AsDouble();
    loginStreak = state["streak"].AsString();
    claimStatus = state["claim"].AsString();
    dayCount = state["day"].AsInt();
    nextDailyRewardTime = state["next"].AsDouble();
    bundle = state["bundle"].AsString();
    eventEnd = currentTime + eventTimeRemaining;
    DebugLogger::Log("Load event data success: " + reply.text);
    // Merging comes before drawing, so cards and boxes show the claims the server has yet to learn
    // of.
    CatchUpWithUnsent();
    SetUpDailyLoginEvent();
    isValidTime = true;
}

// Text of the claims together with what identifies them: player, event, round end and time.
// SaveEventInfo also compares the whole text to tell one save from another.
std::string EventLoginManager::UnsentState() const {
    return Json::Object()
        .Set("player", PlayerInfo::instance->GetPlayerID())
        .Set("event", eventCode)
        .Set("end", eventEnd)
        .Set("at", currentTime)
        .Set("streak", loginStreak)
        .Set("claim", claimStatus)
        .Set("day", dayCount)
        .ToText();
}

// Merges toward more claims, never fewer: a box taken on either side counts as taken, and the
// higher day count wins. Device flags 1 1 0 against server flags 1 0 0 give 1 1 0 and a new save.
void EventLoginManager::CatchUpWithUnsent() {
    const Json unsent = Json::Parse(Prefs::GetString(kUnsentKey));
    if (unsent["player"].AsString() != PlayerInfo::instance->GetPlayerID() || unsent["event"].AsString() != eventCode ||
        std::abs(unsent["end"].AsDouble() - eventEnd) > kSameRound) {
        Prefs::DeleteKey(kUnsentKey);  // another player's, or a round that has ended
        return;
    }
    bool behind = false;
    const std::vector<std::string> claimed = Split(unsent["streak"].AsString());
    std::vector<std::string> flags = Split(loginStreak);
    for (std::size_t i = 0; i < claimed.size() && i < flags.size(); ++i) {
        if (claimed[i] != "1" || flags[i] == "1") continue;
        flags[i] = "1";
        behind = true;
    }
    loginStreak = Join(flags);
    // Suppose the device holds day 5 and the server 4. The count becomes 5; if that claim was made
    // today, claimStatus becomes N, and if it was yesterday, the server's answer stands and the
    // next card may be open.
    if (const int day = unsent["day"].AsInt(); day > dayCount) {
        dayCount = day;
        // The card was today's only if it was claimed on this calendar day.
        if (unsent["claim"].AsString() == "N" && SameDate(unsent["at"].AsDouble(), currentTime)) claimStatus = "N";
        behind = true;
    }
    if (!behind) {
        Prefs::DeleteKey(kUnsentKey);
        return;
    }
    DebugLogger::Log("Event data behind this device, saving again");
    Start(SaveEventInfo());
}

Routine EventLoginManager::SaveEventInfo() {
    const std::string unsent = UnsentState();
    // Stored before the request goes out, so the claim survives if the app is closed before the
    // reply.
    Prefs::SetString(kUnsentKey, unsent);
    const PlayerInfo& player = *PlayerInfo::instance;
    const WebReply reply = co_await Http::Post({.url = Config::URL() + eventSaveUrl,
                                                .form = {{"player_id", player.GetPlayerID()},
                                                         {"event_code", eventCode},
                                                         {"streak", loginStreak},
                                                         {"claim", claimStatus},
                                                         {"day", ToText(dayCount)},
                                                         {"uid", player.uid},
                                                         {"sig", player.Signature()}}});
    // A 200 that is not the server's word may come from a server that never saw the save: it stays unsent.
    if (CommonWebRequest::Took(reply)) {
        DebugLogger::Log("Save event data success: " + reply.text);
        // Another claim may have stored a newer copy while this request was on its way. Only the
        // text this call wrote may be removed; otherwise the newer claim would lose its backup.
        if (Prefs::GetString(kUnsentKey) == unsent) Prefs::DeleteKey(kUnsentKey);
    } else {
        DebugLogger::Error("Save event data failed: " +
                           (reply.Ok() ? "the reply is not the server's word" : reply.error));
    }
}

void EventLoginManager::SetUpDailyLoginEvent() {
    loginStreakStatus.clear();
    if (loginStreak.empty()) {
        DebugLogger::Log("Login streak is empty, try load event data again");
        StartLoad();
    } else {
        for (const std::string& flag : Split(loginStreak)) loginStreakStatus.push_back(TryParseInt(flag).value_or(0));
    }
    currentDayText->SetText("STREAK " + ToText(dayCount));
    SetSlider();

    for (int i = 0; i < std::ssize(progressRewardBoxes); ++i) {
        // Gives the boxes a starting state; MarkStreakBoxes changes just those that are earned or
        // taken, so it has to follow.
        progressRewardBoxes[i]->SetBoxToCantBeClaimed();
        progressRewardBoxes[i]->SetIndexNumber(i, this);
    }
    MarkStreakBoxes();

    const int cards = static_cast<int>(rewardBoxes.size());
    // First day of the page with the next card. With 7 cards and dayCount 9 this is 7, so the page
    // shows DAY 8 to DAY 14. When the last day is done, the result would lie past the end and is
    // moved back: 30 days, 10 cards and dayCount 30 give 20. GetStartingIndex does the same sum
    // for a claim, and the two must agree.
    int first = cards == 0 ? 0 : dayCount / cards * cards;
    if (first >= maxLoginCount) first -= cards;
    for (int page = 0; page < cards; ++page) {
        const int day = first + page;
        const Ref<DLEventRewardBox> card = rewardBoxes[page];
        if (day < 0 || day >= std::ssize(rewardDatas)) {
            card->object->SetActive(false);
            continue;
        }
        card->object->SetActive(true);
        const DLEventRewardData& data = *rewardDatas[day];
        card->SetUpCard(data.rewardSprite, data.rewardCount, day + 1, page, this, data.rewardTypes);
        card->SetCardToDefault();
        // dayCount is both the number of days claimed and the index of the next one. That card is
        // open only while claimStatus is Y; after today's claim the next card stays in its default
        // state.
        if (day == dayCount && claimStatus == "Y") card->SetCardToCurrent();
        if (day < dayCount) card->SetCardClaimed();
    }

    const int tabs = static_cast<int>(tabGroupButtons.size());
    // Integer division: 30 days on 3 tabs would make 10 each, labelled 1 - 10, 11 - 20 and 21 -
    // 30.
    const int perTab = tabs == 0 ? 0 : maxLoginCount / tabs;
    for (int tab = 0; tab < tabs; ++tab) {
        const int from = tab * perTab + 1, to = (tab + 1) * perTab;
        if (tab < std::ssize(tabGroupTexts)) tabGroupTexts[tab]->SetText(fmt::format("{} - {}", from, to));
        const bool current = from <= dayCount + 1 && dayCount + 1 <= to;
        // With all of 30 days claimed, day 31 lies on no tab, so the last one is kept enabled.
        tabGroupButtons[tab]->SetInteractable(current || (tab == tabs - 1 && dayCount == maxLoginCount));
    }
    loadingPanel->SetActive(false);
    loginPanel->SetActive(true);
}

void EventLoginManager::SetSlider() {
    // Caps the member itself, not just the bar, so what runs after this call reads the capped
    // count. At half of maxRewardStreak the bar has half of maxSliderHeight.
    dayCount = std::min(dayCount, maxRewardStreak);
    const float height = maxSliderHeight * static_cast<float>(dayCount) / static_cast<float>(maxRewardStreak);
    DebugLogger::Log(fmt::format("Current slider height: {}", height));
    Tween::SizeDelta(streakSlider, {streakSlider->Size().x, height}, kSliderTime);
}

void EventLoginManager::UpdateTime() {
    const double left = nextDailyRewardTime - currentTime;
    if (claimStatus.empty() || left < 0 || claimStatus == "Y" || dayCount >= maxLoginCount) {
        nextRewardText->SetText("-");
    } else {
        nextRewardText->SetText("Next Rewards in: " + TimerFormat(left));
    }
    // The clock starts from the server's time and moves by frame time, so the device's own clock
    // plays no part.
    currentTime += Time::Delta();
}

std::string EventLoginManager::TimerFormat(double currentTimer) {
    // Hours do not wrap at a day: 3725.9 gives 1:02:05 and 90000 gives 25:00:00.
    const auto seconds = static_cast<long long>(std::floor(currentTimer));
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void EventLoginManager::MarkStreakBoxes() {
    // Box i is earned at (i + 1) * dayIncreased days: with a step of 5, dayCount 12 opens boxes 0
    // and 1 and leaves box 2 as it was.
    for (int i = 0; i < std::ssize(loginStreakStatus) && i < std::ssize(progressRewardBoxes); ++i) {
        if (loginStreakStatus[i] == 1) {
            progressRewardBoxes[i]->SetBoxToClaimed();
        } else if (dayCount >= (i + 1) * dayIncreased) {
            progressRewardBoxes[i]->SetBoxToCanBeClaimed();
        }
    }
}

void EventLoginManager::ClaimRewardNormal(int index) {
    // A tap beside an open balloon closes it, and a claim's rewards would cover it.
    progressRewardInfo->CloseInfoBox();
    // Only today's card can be pressed, and only until it is claimed.
    if (claimStatus != "Y") return;
    // Worked out before dayCount goes up. With 7 cards and dayCount 6 the page starts at 0 and
    // card 6 is day index 6; after the increment the page would start at 7 and the same tap would
    // mean 13.
    const int day = GetStartingIndex(dayCount, static_cast<int>(rewardBoxes.size()), maxLoginCount) + index;
    if (day < 0 || day >= std::ssize(rewardDatas)) return;
    const std::vector<RewardItems> lines = LinesOf(*rewardDatas[day]);
    Credit(lines);
    ShowAll(lines);
    ++dayCount;
    claimStatus = "N";
    rewardBoxes.at(index)->SetCardClaimed();
    Start(SaveEventInfo());
    SetSlider();
    currentDayText->SetText("STREAK " + ToText(dayCount));
    MarkStreakBoxes();  // the day may have opened a box
}

void EventLoginManager::GiveReward(const std::vector<RewardItems>& listData, const std::vector<int>& value) {
    progressRewardInfo->CloseInfoBox();
    Credit(listData);
    int left = static_cast<int>(value.size());
    // Takes just the number of claimed boxes and sets that many flags from the first open one.
    // This fits because an earned box has no unearned one before it: flags 1 0 0 0 with two boxes
    // claimed become 1 1 1 0.
    for (int& flag : loginStreakStatus) {
        if (left == 0) break;
        if (flag == 1) continue;
        flag = 1;
        --left;
    }
    loginStreak = JoinNumbers(loginStreakStatus);
    ShowAll(listData);
    Start(SaveEventInfo());
}

void EventLoginManager::ClaimRewardStreak(int index) {
    progressRewardInfo->CloseInfoBox();
    Credit(LinesOf(*streakRewardDatas.at(index)));
    PopUpController::Instance()->ShowStandardReward();
    loginStreakStatus.at(index) = 1;
    loginStreak = JoinNumbers(loginStreakStatus);
    Start(SaveEventInfo());
    progressRewardBoxes.at(index)->SetBoxToClaimed();
}

void EventLoginManager::ShowProgressRewardInfo(int index) {
    const DLEventRewardData& data = *streakRewardDatas.at(index);
    progressRewardInfo->ShowInfoBox(data.rewardSprite, data.rewardCount, index);
}

int EventLoginManager::GetStartingIndex(int currentIndex, int increment, int totalNumber) {
    if (increment <= 0) return 0;
    const int start = currentIndex / increment * increment;
    return start >= totalNumber ? start - increment : start;
}

void EventLoginManager::CloseScene() {
    const Ref<SceneController> scenes = SceneController::instance;
    // The flag is left by the daily calendar when it closes. Clearing it here keeps a later
    // closing, after the event was opened some other way, from loading the launch mission scene
    // again.
    if (Prefs::GetInt(kFromDaily) == 1) {
        scenes->LoadSceneAdditive(SceneName::launchMission);
        Prefs::SetInt(kFromDaily, 0);
    }
    scenes->CloseScene(SceneName::dailyLoginEvent);
}
