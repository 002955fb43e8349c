/*
 * Tests the daily calendar with its cumulative boxes, and the thirty-day login event. The
 * calendar's tests post a login record to the server before the launch, since the launch is what
 * reads it. The event's tests boot first and then put in a responder that answers loads from the
 * fixture's state and keeps the saves it gets. Between two openings of the screen they change that
 * state, or let saves fail, to play a server that missed a claim. Two plain tests check static
 * rules without booting a game.
 */
#include <fmt/core.h>

#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/scenes/scene_controller.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "missions/login/cumulative_rewards_manager.h"
#include "missions/login/daily_rewards_manager.h"
#include "missions/login/dl_event_progress_reward_info.h"
#include "missions/login/event_login_manager.h"
#include "missions/missions_test.h"

namespace {

using Slot = MissionManager::LoginSlot;

// Starts the game from a login record that the test chooses, and reads the result from the cards
// on the screen and the slots of the mission manager.
class LoginCalendarTest : public MissionsTest {
protected:
    // The server's record as it stands, on a device that has opened the calendar before.
    void BootWithSlots(Record record) {
        record._firstDate = static_cast<int>(calendarStart - kDay);
        record.lastSaveTime = static_cast<int>(calendarStart);
        Prepare(Account::Veteran, [&record](AccountSetup& account) {
            // The mark of a device that has opened the calendar. The new-device test leaves it
            // out, and there the claims of the record are expected to go back to 0.
            Prefs::SetInt("PlayerDailyLogin", 1);
            account.PostSigned("player/save_achievement", {{"ach", Records::ToJson(record).ToText()}});
        });
        Launch();
        WaitForFirstScreen();
        WaitForMissions();
    }
    void OpenCalendar() {
        Open("DailyRewards");
        Play(1.5f);
    }
    void CloseCalendar() {
        SceneController::instance->CloseScene("DailyRewards");
        PlayFrames(2);
    }
    // The card that may be claimed, or -1.
    static int DueCard() {
        const auto& cards = Find<DailyRewardsManager>()->dailyItemHandlerList;
        // The cards count from 0 while their names count from 1, so a result of 5 means the card
        // "Day 6".
        for (int i = 0; i < std::ssize(cards); ++i) {
            if (cards[i]->current->IsActiveSelf()) return i;
        }
        return -1;
    }
    // Inside this class the bare name Slot means this method, which hides the alias.
    // Slot(Slot::kRewardClaimed) still compiles because a name before :: is looked up among types
    // and namespaces only. Where the type stands alone, as in this parameter, it is written in
    // full.
    static int Slot(MissionManager::LoginSlot slot) { return Missions().GetLoginData(slot); }
};

TEST_F(LoginCalendarTest, ANewDeviceStartsAgainAndAMissedDayLosesNothing) {
    // Prepares by hand instead of through BootWithSlots, because the device's mark must be
    // missing. The record says four cards are claimed and two cumulative days paid, yet the
    // calendar has to start at the first card.
    Prepare(Account::Veteran, [this](AccountSetup& account) {
        Record record{._firstDate = static_cast<int>(calendarStart - kDay),
                      ._rewardClaimed = 4,
                      ._cumulativeRewardsDays = 4,
                      ._daysCumulativeRewardsClaimed = 2,
                      ._daysLoginCount = 4};
        record.lastSaveTime = static_cast<int>(calendarStart);
        account.PostSigned("player/save_achievement", {{"ach", Records::ToJson(record).ToText()}});
    });
    Launch();
    WaitForFirstScreen();
    WaitForMissions();
    OpenCalendar();
    EXPECT_EQ(DueCard(), 0);
    EXPECT_EQ(Slot(Slot::kRewardClaimed), 0);
    EXPECT_EQ(Slot(Slot::kCumulativeDays), 0);
    EXPECT_EQ(Slot(Slot::kCumulativeDaysClaimed), 0);
    const int coins = Player().playerCoins;
    Tap("Day 1");
    Play(1.5f);
    EXPECT_EQ(Player().playerCoins, coins + 2000);
    EXPECT_EQ(Slot(Slot::kCumulativeDays), 1);
    EXPECT_EQ(Prefs::GetInt(PlayerInfo::loginDayReset), 1);
    EXPECT_TRUE(Scenes::IsLoaded("DailyLoginEvent"));

    // A day missed: the next card, not a new cycle.
    RebootAfter(2);
    OpenCalendar();
    EXPECT_EQ(DueCard(), 1);
    // Opened and left without a claim: the card is still due that day, and the next, until it is claimed.
    CloseCalendar();
    OpenCalendar();
    EXPECT_EQ(DueCard(), 1);
    CloseCalendar();
    RebootAfter(1);
    OpenCalendar();
    EXPECT_EQ(DueCard(), 1);
    Tap("Day 2");
    Play(1.5f);
    EXPECT_EQ(Slot(Slot::kCumulativeDays), 2);
    // Claimed: nothing more is due that day, however often the calendar opens.
    CloseCalendar();
    RebootAfter(0);
    OpenCalendar();
    EXPECT_EQ(DueCard(), -1);
}

TEST_F(LoginCalendarTest, ScrollsOfEveryKindAndEquipmentOfItsOwnDraw) {
    BootWithSlots({._rewardClaimed = 2, ._daysLoginCount = 2});
    OpenCalendar();
    ASSERT_EQ(DueCard(), 2);
    const int weapon = Player().WeaponScroll(), armor = Player().ArmorScroll(), acc = Player().AccScroll();
    Tap("Day 3");
    Play(1.5f);
    EXPECT_EQ(Player().WeaponScroll(), weapon + 5);
    EXPECT_EQ(Player().ArmorScroll(), armor + 5);
    EXPECT_EQ(Player().AccScroll(), acc + 5);

    // Skips ahead to five claimed cards, so that the sixth is due after a day. The two slots are
    // set to the same number, as in the records that the other tests start from.
    Missions().SetLoginData(Slot::kRewardClaimed, 5);
    Missions().SetLoginData(Slot::kDaysLoginCount, 5);
    const size_t owned = Player().equipmentInventory.size();
    RebootAfter(1);
    OpenCalendar();
    ASSERT_EQ(DueCard(), 5);
    Tap("Day 6");
    Play(1.5f);
    ASSERT_EQ(Player().equipmentInventory.size(), owned + 2);
    // Takes the two items past the old size as the card's, which holds as long as new equipment
    // goes to the end of the inventory.
    for (size_t i = owned; i < owned + 2; ++i) {
        EXPECT_EQ(Player().equipmentInventory[i]->eqRarity, 1);
        EXPECT_EQ(Player().equipmentInventory[i]->eqLevel, 1);
    }
}

TEST_F(LoginCalendarTest, AfterTheSeventhCardANewCycleBegins) {
    // All seven cards are claimed. The slot must be back at 0 once the calendar is open, before a
    // card is tapped.
    BootWithSlots({._rewardClaimed = 7, ._daysLoginCount = 7});
    OpenCalendar();
    EXPECT_EQ(DueCard(), 0);
    EXPECT_EQ(Slot(Slot::kRewardClaimed), 0);
}

TEST_F(LoginCalendarTest, TheCardsGroupTheirAmountsAsTheRestOfTheGameDoes) {
    BootWithSlots({._rewardClaimed = 1, ._daysLoginCount = 1});
    OpenCalendar();
    const auto& cards = Find<DailyRewardsManager>()->dailyItemHandlerList;
    // With at(), a missing card or amount ends the test with an exception instead of reading past
    // the end of the list.
    EXPECT_EQ(cards.at(0)->amountTextList.at(0)->text, "2 000");
    EXPECT_EQ(cards.at(4)->amountTextList.at(1)->text, "3 000");
}

TEST_F(LoginCalendarTest, ABoxPaysEveryEvenDayNotYetPaid) {
    BootWithSlots(
        {._rewardClaimed = 1, ._cumulativeRewardsDays = 7, ._daysCumulativeRewardsClaimed = 2, ._daysLoginCount = 1});
    OpenCalendar();
    CumulativeRewardsManager& boxes = *Find<CumulativeRewardsManager>();
    EXPECT_EQ(boxes.dayText->text, "7\n day");
    // The bar covers ten days, so seven days fill 0.7 of it.
    EXPECT_FLOAT_EQ(boxes.rewardsSlider->fillAmount, 0.7f);
    const auto& handlers = boxes.cumulativeRewardItemHandlersList;
    EXPECT_FALSE(handlers[0]->glow->IsActiveSelf());  // day 2, paid
    EXPECT_TRUE(handlers[1]->glow->IsActiveSelf());
    EXPECT_TRUE(handlers[2]->glow->IsActiveSelf());
    EXPECT_FALSE(handlers[3]->glow->IsActiveSelf());  // day 8 has not come

    const int keys = Player().silverKey, weapon = Player().WeaponScroll();
    Tap("Box 2/Chest");
    Play(1);
    EXPECT_EQ(Player().silverKey, keys + 2);          // day 4
    EXPECT_EQ(Player().WeaponScroll(), weapon + 10);  // day 6
    // One tap paid both boxes that were due, so the slot goes from 2 straight to 6, the last even
    // day within the seven. Day 7 itself has no box.
    EXPECT_EQ(Slot(Slot::kCumulativeDaysClaimed), 6);
    for (const auto& box : handlers) EXPECT_FALSE(box->glow->IsActiveSelf()) << box->Day();
    EXPECT_EQ(OnServer()._daysCumulativeRewardsClaimed, 6);
}

TEST(CumulativeBar, CountsTheDaysOfTheBlockOfTheLastDayPaid) {
    // The bar covers blocks of ten days, and the last day paid picks the block. With 13 days and
    // 12 paid it shows 13 - 10 = 3. With 10 days and 8 paid the block is still the first, so the
    // bar is full at 10 and does not drop to 0 before the tenth day's box is paid.
    EXPECT_EQ(CumulativeRewardsManager::BarValue(13, 12), 3);
    EXPECT_EQ(CumulativeRewardsManager::BarValue(7, 2), 7);
    EXPECT_EQ(CumulativeRewardsManager::BarValue(10, 8), 10);
    // The arguments are the box's day, the days counted and the last day paid. Day 10 is reached
    // and unpaid, day 12 is already paid, and day 14 is not reached.
    EXPECT_TRUE(CumulativeRewardsManager::IsOffered(10, 10, 8));
    EXPECT_FALSE(CumulativeRewardsManager::IsOffered(12, 13, 12));
    EXPECT_FALSE(CumulativeRewardsManager::IsOffered(14, 13, 12));
}

// ---- The thirty-day event, on a server of the test's own

class LoginEventTest : public MissionsTest {
protected:
    // The time in seconds that the responder gives as the server's. The state's next is set
    // relative to it, so the countdown does not hang on when the test runs.
    static constexpr int kNow = 1'767'268'800;

    // Opens the event with day cards already claimed. A claim of "Y" means that the following card
    // is due, "N" that it has to wait for nextIn seconds. The streak holds one flag for each of
    // the six boxes, 1 for paid. The boot comes first, on the usual server, and only then does the
    // responder take over.
    void OpenWith(int day, const std::string& claim, const std::string& streak, int nextIn = 3600) {
        BootWith({});
        state = Json::Object();
        state.Set("e_name", "Event").Set("e_sts", "Y").Set("e_rem", 100000).Set("streak", streak);
        state.Set("claim", claim).Set("day", day).Set("next", kNow + nextIn);
        Network::SetResponder([this](const WebRequest& request) {
            if (request.url.ends_with("general_save/")) {
                // The request is kept even when its answer is a failure, so a test can see what
                // was sent. The state is not touched by a save: to play a server that took the
                // claim, a test sets the state itself.
                saved.push_back(request);
                return savesArrive ? WebReply::WithStatus(200, R"({"msg":"200"})") : lostSave;
            }
            if (request.url.ends_with("general_load/")) {
                ++loads;
                return WebReply::WithStatus(200, spoiltLoad.empty() ? state.ToText() : spoiltLoad);
            }
            if (request.url == Config::SERVER_TIME_URL()) {
                return WebReply::WithStatus(200, Json::Object().Set("i_time_now", kNow).ToText());
            }
            return WebReply::WithStatus(200, "{}");
        });
        Open("DailyLoginEvent");
        Play(1);
    }
    // The responder holds a pointer to this fixture, so it has to go before the fixture does.
    void TearDown() override { Network::SetResponder({}); }

    static EventLoginManager& Screen() { return *Find<EventLoginManager>(); }
    static std::vector<bool> Interactable(const std::vector<Ref<Button>>& buttons) {
        std::vector<bool> shown;
        for (const auto& button : buttons) shown.push_back(button->interactable);
        return shown;
    }

    void Reopen() {
        SceneController::instance->CloseScene("DailyLoginEvent");
        PlayFrames(2);
        // Cleared between closing and opening, so that afterwards the list holds just the saves of
        // the new opening, such as a claim sent again.
        saved.clear();
        Open("DailyLoginEvent");
        Play(1);
    }

    Json state;
    std::vector<WebRequest> saved;
    bool savesArrive = true;
    WebReply lostSave = WebReply::Unreachable();  // the answer to a save while they do not arrive
    std::string spoiltLoad;                       // in place of the state, when set
    int loads = 0;
};

TEST_F(LoginEventTest, ThePageAndTabOfTheDay) {
    OpenWith(12, "Y", "1,1,0,0,0,0");
    EXPECT_EQ(Screen().rewardBoxes[0]->dayCountText->text, "DAY 11");
    // Twelve days are claimed and the page starts at day 11, so the card that is due has index 2,
    // the one claimed last index 1.
    EXPECT_TRUE(Screen().rewardBoxes[2]->claimButton->interactable);  // day 13
    EXPECT_TRUE(Screen().rewardBoxes[1]->checkMark->IsActiveSelf());
    EXPECT_FALSE(Screen().rewardBoxes[3]->claimButton->interactable);
    EXPECT_EQ(Interactable(Screen().tabGroupButtons), (std::vector<bool>{false, true, false}));
    // No countdown runs while a card is waiting to be claimed. The test of day 30 expects the same
    // dash when no card is left.
    EXPECT_EQ(Screen().nextRewardText->text, "-");
}

// The balloon is read whole: nothing of the screen lies over it, and it keeps clear of the screen's edges.
TEST_F(LoginEventTest, AStreakBoxsBalloonLeavesTheCardsAndTabsInSight) {
    OpenWith(1, "N", "0,0,0,0,0,0");
    std::vector<Ref<Object>> inSight;
    for (const auto& card : Screen().rewardBoxes) inSight.push_back(card->object);
    for (const auto& tab : Screen().tabGroupButtons) inSight.push_back(tab->object);
    const Ref<Object> balloon = Find<DLEventProgressRewardInfo>()->object;
    // Three shapes of screen, from a wide 3:4 to a narrow 3:7, because the place of the balloon
    // has to hold in each.
    for (const auto& [width, height] : {std::pair(540, 960), {600, 800}, {432, 1008}}) {
        Screen::Resize(width, height);
        PlayFrames(2);
        for (int box = 1; box <= std::ssize(Screen().progressRewardBoxes); ++box) {
            SCOPED_TRACE(fmt::format("box {} at {} x {}", box, width, height));
            Tap("Box " + ToText(box) + "/Chest");
            Play(0.6f);
            const Rect bounds = balloon->WorldBounds();
            // A balloon of no height could pass the overlap checks without being shown, so this
            // stops the test first.
            ASSERT_GT(bounds.Size().y, 0);
            for (const Ref<Object>& other : inSight) {
                EXPECT_FALSE(bounds.Overlaps(other->WorldBounds())) << other->Name();
            }
            // The bounds above cover the cards and tabs only. This measures how much of what the
            // balloon draws is really in view, so that anything else lying on top fails too.
            EXPECT_GE(Renderer::ShareShown([&](const Object& drawer) { return drawer.IsInside(*balloon); }), 0.99f);
            const float margin = 0.03f * Screen::Size().x;
            EXPECT_GE(bounds.min.x, margin);
            EXPECT_LE(bounds.max.x, Screen::Size().x - margin);
            Tap("Reward Info");
            Play(0.6f);
        }
    }
}

// A claim while a balloon is open closes it, rather than leave it standing out under the rewards.
TEST_F(LoginEventTest, AClaimClosesTheOpenBalloon) {
    OpenWith(10, "Y", "0,0,0,0,0,0");
    const Ref<Object> balloon = Find<DLEventProgressRewardInfo>()->object;
    for (const std::string claim : {"Card 1", "Box 1/Chest"}) {
        SCOPED_TRACE(claim);
        // Day 10 does not reach the sixth box, so a tap on it opens the balloon and pays nothing.
        // The first box is reached and unpaid, so its tap below is a claim.
        Tap("Box 6/Chest");
        Play(0.6f);
        ASSERT_GT(balloon->Scale().x, 0.9f);
        Tap(claim);
        Play(0.6f);
        EXPECT_TRUE(Shows("Rewards"));
        // The balloon is hidden by its scale and not by being switched off, hence the check for 0
        // here and for nearly 1 above.
        EXPECT_EQ(balloon->Scale().x, 0);
        CloseRewards();
    }
}

TEST_F(LoginEventTest, TheLastDayShowsTheLastPageAllClaimed) {
    OpenWith(30, "N", "1,1,1,1,1,1");
    EXPECT_EQ(Screen().rewardBoxes[0]->dayCountText->text, "DAY 21");
    for (const auto& card : Screen().rewardBoxes) {
        EXPECT_TRUE(card->checkMark->IsActiveSelf());
        // What was claimed stays readable beside its mark.
        for (const auto& line : card->rewards) {
            // Lines that a card does not use are inactive and cannot be in the way of the mark.
            if (!line->object->IsActive()) continue;
            EXPECT_FALSE(card->checkMark->WorldBounds().Overlaps(line->rewardCount->object->WorldBounds()))
                << card->dayCountText->text;
        }
    }
    EXPECT_EQ(Interactable(Screen().tabGroupButtons), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Screen().nextRewardText->text, "-");
}

TEST_F(LoginEventTest, ACountdownUntilTheNextCardAndBoxesPaidTogether) {
    OpenWith(10, "N", "0,0,0,0,0,0", 3605);
    // The last digit is left open because the screen has already played for a second or more: from
    // 3605 seconds the text may have come down to 1:00:04 or less.
    EXPECT_TRUE(Screen().nextRewardText->text.starts_with("Next Rewards in: 1:00:0")) << Screen().nextRewardText->text;
    EXPECT_EQ(EventLoginManager::TimerFormat(3605), "1:00:05");
    // Hours run on past a day: 90061 = 25 * 3600 + 60 + 1.
    EXPECT_EQ(EventLoginManager::TimerFormat(90061), "25:01:01");

    const auto& boxes = Screen().progressRewardBoxes;
    ASSERT_TRUE(boxes[0]->glow->IsActiveSelf());
    ASSERT_TRUE(boxes[1]->glow->IsActiveSelf());
    ASSERT_FALSE(boxes[2]->glow->IsActiveSelf());
    const int gems = Player().playerGems, coins = Player().playerCoins;
    Tap("Box 2/Chest");
    Play(0.5f);
    EXPECT_EQ(Player().playerGems, gems + 100);
    EXPECT_EQ(Player().playerCoins, coins + 10000);
    // Both boxes go out in a single save. It sets the first two flags and leaves the day at 10,
    // since no card was claimed.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Field("streak"), "1,1,0,0,0,0");
    EXPECT_EQ(saved[0].Field("day"), "10");
    EXPECT_FALSE(boxes[0]->claimButton->interactable);
    EXPECT_FALSE(boxes[1]->claimButton->interactable);
}

TEST_F(LoginEventTest, TheDayThatOpensABoxShowsItAtOnce) {
    OpenWith(9, "Y", "1,0,0,0,0,0");
    ASSERT_FALSE(Screen().progressRewardBoxes[1]->IsClaimable());
    Tap("Card 10");  // day 10, which opens the second box
    CloseRewards();
    EXPECT_TRUE(Screen().progressRewardBoxes[1]->IsClaimable());
    EXPECT_FALSE(Screen().progressRewardBoxes[2]->IsClaimable());
}

TEST_F(LoginEventTest, AClaimTheServerMissedIsNotOfferedAgain) {
    OpenWith(10, "Y", "1,0,0,0,0,0");
    // From here on the saves fail, but the player is still paid on the device. Offering these
    // claims again after a reload would pay them twice.
    savesArrive = false;
    const int coins = Player().playerCoins;
    Tap("Card 1");  // day 11
    CloseRewards();
    const int cardCoins = Player().playerCoins;
    Tap("Box 2/Chest");
    CloseRewards();
    const int paidCoins = Player().playerCoins, paidGems = Player().playerGems;
    ASSERT_GT(cardCoins, coins);
    ASSERT_GT(paidCoins, cardCoins);

    // The server still has day 10: the device's claims stand, and are sent again.
    savesArrive = true;
    Reopen();
    EXPECT_EQ(Screen().currentDayText->text, "STREAK 11");
    EXPECT_TRUE(Screen().rewardBoxes[0]->checkMark->IsActiveSelf());
    EXPECT_FALSE(Screen().rewardBoxes[1]->claimButton->interactable) << "one card a day";
    EXPECT_FALSE(Screen().progressRewardBoxes[1]->claimButton->interactable);
    // One save carries both missed claims: the card as day 11 with "N", and the second box as the
    // second flag.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Field("day"), "11");
    EXPECT_EQ(saved[0].Field("claim"), "N");
    EXPECT_EQ(saved[0].Field("streak"), "1,1,0,0,0,0");
    EXPECT_EQ(Player().playerCoins, paidCoins);
    EXPECT_EQ(Player().playerGems, paidGems);
    // The key marks a claim that the server has not confirmed. It stays through failed saves and
    // goes once one is answered properly.
    EXPECT_FALSE(Prefs::HasKey("login_event_unsent"));

    // Once the server has it, nothing more is sent.
    state.Set("day", 11).Set("claim", "N").Set("streak", "1,1,0,0,0,0");
    Reopen();
    EXPECT_TRUE(saved.empty());
}

TEST_F(LoginEventTest, AClaimAnsweredWithWhatIsNotTheServersWordIsSentAgain) {
    OpenWith(10, "Y", "1,0,0,0,0,0");
    savesArrive = false;
    // The status is 200 but the body is not the server's JSON. The status alone must not count as
    // proof that the claim arrived.
    lostSave = WebReply::WithStatus(200, "<html>");
    Tap("Card 1");  // day 11
    CloseRewards();
    EXPECT_TRUE(Prefs::HasKey("login_event_unsent"));
    savesArrive = true;
    Reopen();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Field("day"), "11");
    EXPECT_FALSE(Prefs::HasKey("login_event_unsent"));
}

TEST_F(LoginEventTest, ALoadThatCannotBeReadKeepsTheUnsentClaimAndIsTriedAgainCalmly) {
    OpenWith(10, "Y", "1,0,0,0,0,0");
    savesArrive = false;
    Tap("Card 1");  // day 11
    CloseRewards();
    ASSERT_TRUE(Prefs::HasKey("login_event_unsent"));
    // Two ways to be unreadable: valid JSON whose fields have the wrong types, and text that is no
    // JSON at all. Neither may be taken for a state that replaces the unsent claim.
    for (const char* spoilt : {R"({"streak":[],"claim":[],"day":"mistyped","e_rem":"mistyped"})", "<html>"}) {
        SCOPED_TRACE(spoilt);
        spoiltLoad = spoilt;
        loads = 0;
        Reopen();
        EXPECT_TRUE(Prefs::HasKey("login_event_unsent"));
        // Trying again is allowed, but with pauses: the reopened screen plays for about a second,
        // and a retry on each frame would go far past ten.
        EXPECT_LE(loads, 10) << "in a second";
    }
    spoiltLoad.clear();
    savesArrive = true;
    Reopen();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Field("day"), "11");
    EXPECT_EQ(saved[0].Field("streak"), "1,0,0,0,0,0");
}

TEST_F(LoginEventTest, AMissedClaimOfAnEarlierDayOrRoundLeavesTodaysCard) {
    OpenWith(9, "Y", "1,0,0,0,0,0");
    savesArrive = false;
    Tap("Card 10");
    CloseRewards();
    savesArrive = true;

    // The server, a day later, still has day 9: card 10 stays claimed, and card 11 is due.
    Json later = state;
    // The same state seen a day later: the time left shrinks by a day, and the next card moves on
    // with the clock.
    later.Set("e_rem", 100000 - kDay).Set("next", kNow + kDay + 3600);
    const auto serve = [this](Json reply, double time) {
        // The reply and the time are captured by value, because the responder goes on being called
        // after serve has returned.
        Network::SetResponder([this, reply, time](const WebRequest& request) {
            if (request.url.ends_with("general_save/")) saved.push_back(request);
            if (request.url.ends_with("general_load/")) return WebReply::WithStatus(200, reply.ToText());
            if (request.url == Config::SERVER_TIME_URL()) {
                return WebReply::WithStatus(200, Json::Object().Set("i_time_now", time).ToText());
            }
            return WebReply::WithStatus(200, "{}");
        });
    };
    serve(later, kNow + kDay);
    savesArrive = false;  // so that the claim stays unsent for the round below
    Reopen();
    EXPECT_EQ(Screen().currentDayText->text, "STREAK 10");
    EXPECT_TRUE(Screen().rewardBoxes[0]->claimButton->interactable) << "day 11";
    ASSERT_EQ(saved.size(), 1u);
    // The missed claim was sent as day 10, but with "Y": a day has passed since, so day 11 is
    // open. An "N" would cost the player today's card.
    EXPECT_EQ(saved[0].Field("claim"), "Y");

    // In the event's next round, the old claim is forgotten.
    Json next = state;
    // The day is back at 0 and the time left has grown from 100000 to 3'000'000, as at the start
    // of a round. The unsent day 10 must be neither sent nor laid over this state.
    next.Set("day", 0).Set("streak", "0,0,0,0,0,0").Set("e_rem", 3'000'000);
    serve(next, kNow + 2 * kDay);
    Reopen();
    EXPECT_EQ(Screen().currentDayText->text, "STREAK 0");
    EXPECT_TRUE(Screen().rewardBoxes[0]->claimButton->interactable) << "day 1";
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(Prefs::HasKey("login_event_unsent"));
}

TEST(LoginEventPages, TheFirstDayOfThePageOfADay) {
    // The arguments are the day, the cards on a page and the days in all; the result counts from
    // 0. Day 12 gives 10, the index of day 11. Day 30 would give 30, past the end, so the last
    // page's 20 is returned. A page of 30 has just the one start, 0.
    EXPECT_EQ(EventLoginManager::GetStartingIndex(12, 10, 30), 10);
    EXPECT_EQ(EventLoginManager::GetStartingIndex(30, 10, 30), 20);
    EXPECT_EQ(EventLoginManager::GetStartingIndex(4, 30, 30), 0);
}

}  // namespace
