// The shop's offers against the real local server: the faults that the screens must not have.
#include <cmath>
#include <set>

#include "core/net/config.h"
#include "core/rewards/reward_box.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/platform/ads.h"
#include "engine/platform/store.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "equipment/items/equipment_player.h"
#include "equipment/merging/equipment_card.h"
#include "menu/tutorial/tutorial_manager.h"
#include "shop/chapter_packs/chapter_pack_manager.h"
#include "shop/currency/shop_item.h"
#include "shop/daily/daily_shop_manager.h"
#include "shop/discount/discount_manager.h"
#include "shop/growth_fund/growth_fund_controller.h"
#include "shop/growth_fund/growth_fund_manager.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/piggy_bank_manager.h"
#include "shop/screen/shop_manager.h"
#include "shop/subscription/monthly_sub_controller.h"
#include "shop/subscription/monthly_sub_manager.h"
#include "support/accounts/shop_steps.h"
#include "support/game_test.h"

namespace {

constexpr double kDay = 24 * 60 * 60;

TEST(DiscountPrices, ThePriceBeforeADiscountIsReadInTheFirstCultureThatCan) {
    struct Case {
        const char* price;
        int percent;
        const char* before;
    };
    // The price before the discount is price / (1 - percent / 100): 4.99 / 0.8 = 6.2375, shown as
    // $6.24, and 80000 / 0.7 gives 114285.71. The rupiah price is read with a comma for decimals
    // but written with a point. No discount leaves the text alone, and a text without a number
    // gives 0.00.
    for (const Case& c : {Case{"$4.99", 20, "$6.24"}, Case{"Rp 80.000,00", 30, "Rp114,285.71"},
                          Case{"$4.99", 0, "$4.99"}, Case{"free", 10, "0.00"}}) {
        EXPECT_EQ(DiscountManager::GetLocalizedActualPrice(c.price, c.percent), c.before) << c.price;
    }
    // The part that is no number is dropped, and the ones after it are still read.
    EXPECT_EQ(DiscountManager::ConvertStringToFloatList("10,x,20"), (std::vector<float>{10, 20}));
}

class ShopOffersTest : public GameTest {
protected:
    void OpenShop() {
        Open("Shop");
        shop = Find<ShopManager>();
        daily = Find<DailyShopManager>();
        // The products come from the server after the scene has opened, so this helper needs a
        // server that answers. Tests that spoil the first load open the scene themselves.
        WaitFor([this] { return !daily->dsProductList.empty(); }, "the daily shop");
    }
    // A veteran whose premium subscription came by mail.
    Ref<MonthlySubManager> BootSubscriber() {
        Boot(Account::Veteran);
        const Ref<MonthlySubManager> subscription = MonthlySubManager::instance;
        subscription->SubsFromMailbox("sub_premium");
        WaitForServer();
        Play(2);
        // A failed EXPECT does not stop the caller, so tests that cannot go on without the
        // subscription assert it again.
        EXPECT_TRUE(subscription->onSubscribe);
        return subscription;
    }

    // A veteran whose growth funds have come from the server.
    void BootWithFunds() {
        Boot(Account::Veteran);
        WaitForFunds();
    }
    void WaitForFunds() {
        // serverLoaded is the flag to wait for: onLoaded also becomes true when the server could
        // not be reached and the defaults were taken.
        WaitFor([] { return GrowthFundManager::instance->serverLoaded; }, "the funds");
    }
    // Buys the premium fund while the server answers with `fault`, which stays.
    void BuyFundWhile(NetworkFault fault) {
        Network::SetFault(fault);
        GrowthFundManager::instance->SetBuy("fund_premium");
        Play(0.5f);
    }
    // A veteran in the shop, its chapter packs on sale.
    void OpenShopWithPacks() {
        Boot(Account::Veteran);
        OpenShop();
        WaitFor([] { return Find<ChapterPackManager>()->IsChapterPackActive(); }, "the chapter packs");
    }
    // Buys the first chapter pack while the server answers with `fault`, which then goes.
    void BuyFirstPackWhile(NetworkFault fault) {
        OpenShopWithPacks();
        Tap("Chapter Pack 1/Page/Buy");
        WaitForScene(Store::kScene);
        // The fault begins only when the store is open, so the shop and its packs have loaded
        // normally and only what follows the confirmation meets it. It is lifted once the shop has
        // closed.
        Network::SetFault(fault);
        Tap("Store/Panel/Buttons/Confirm");
        WaitFor([] { return !Scenes::IsLoaded("Shop"); }, "the shop to close after the purchase");
        Network::SetFault(NetworkFault::None);
    }
    // A veteran's premium subscription comes by mail while the server answers with `fault`, which then goes.
    void MailSubscriptionWhile(NetworkFault fault) {
        Boot(Account::Veteran);
        // Set after the boot, so that the start itself goes well and the fault falls on the
        // subscription's own requests.
        Network::SetFault(fault);
        MonthlySubManager::instance->SubsFromMailbox("sub_premium");
        Play(1);
        Network::SetFault(NetworkFault::None);
    }
    // Starts again; the purchase that is sent again loads the subscription once more.
    void RebootAndResend() {
        Reboot();
        for (int wait = 0; wait < 2; ++wait) {
            Play(2);
            WaitForServer();
        }
    }
    // Quits and starts again, the server answering with `fault` from the first request.
    void RebootWith(NetworkFault fault) {
        Restart();
        // The fault has to be set between the restart and the launch; set any later, the first
        // requests could still get a good answer.
        Network::SetFault(fault);
        Launch();
        WaitForFirstScreen();
    }

    Ref<ShopManager> shop;
    Ref<DailyShopManager> daily;
};

TEST_F(ShopOffersTest, AnAdPaysTheRowThatBeganItWhateverIsTappedMeanwhile) {
    Boot(Account::Veteran);
    OpenShop();
    const int energy = Player().GetEnergy();
    shop->BuyProductEnergy(0);
    WaitForScene(Ads::kScene);
    // This tap on row 2 comes while the ad for row 0 is running. The energy must grow by the
    // quantity of row 0 alone, which shows that the reward does not follow the last row tapped.
    shop->BuyProductEnergy(2);
    WaitFor([] { return !Ads::IsShowing(); }, "the end of the ad");
    Play(0.5f);
    EXPECT_EQ(Player().GetEnergy(), energy + shop->energyShopDatas.at(0)->quantity);
    EXPECT_EQ(Prefs::GetInt(ShopManager::ENERGY_ADS_COUNT), 2);
    EXPECT_EQ(Prefs::GetInt(ShopManager::ENERGY_GEM_COUNT_2), 2);
}

TEST_F(ShopOffersTest, TheDailyShopChecksPricesAgainstTheRecord) {
    Boot(Account::Veteran);
    OpenShop();
    Player().playerGems = 60;  // spent elsewhere since the shop opened
    // The shop opened with a larger balance, so a check against the number it showed then would
    // let the purchase through. A chance left at 1 means that the item can still be bought.
    daily->BuyItem(3);
    EXPECT_EQ(Player().playerGems, 60);
    EXPECT_TRUE(Shows("Current Diamond\n is not enough"));
    EXPECT_EQ(daily->dsBuyChance.at(3), 1);
}

TEST_F(ShopOffersTest, TheLastGemsOfTheDayWaitNoLongerThanTheirTimeAfterTheClockWentBack) {
    Boot(Account::Veteran);
    // A delay stored a year ahead is what remains when the clock ran ahead and was then put right.
    // The wait must be cut to 300 seconds at most, or the gems would be out of reach for that
    // year.
    Prefs::SetString(DailyShopManager::gem_ads_delay, DateTime::Now().AddDays(365).Format("dd/MM/yyyy HH:mm:ss"));
    OpenShop();
    EXPECT_TRUE(daily->isAdsDelay);
    EXPECT_LE(daily->gemAdsDelay, 300);
}

TEST_F(ShopOffersTest, ADailyShopThatCannotBeShownIsAFailedLoad) {
    Boot(Account::Veteran);
    OpenShop();
    // Copies of the lists from the good load, since each bad reply must leave exactly these in
    // place.
    const std::vector<std::string> products = daily->dsProductList;
    const std::vector<int> rarities = daily->dsEquipmentRarity;
    const std::string good =
        "ds_diamond,ds_weapon_scroll,ds_armor_scroll,ds_boots_sneakers,ds_armor_barrel,ds_boots_flippers";
    // The first case changes only the last product of the good list, to ds_hat. The others keep
    // the good products and spoil the rarities: one too few, then a 6, then a 0.
    for (const auto& [product, rarity] : std::vector<std::pair<std::string, std::string>>{
             {"ds_diamond,ds_weapon_scroll,ds_armor_scroll,ds_boots_sneakers,ds_armor_barrel,ds_hat", "1,1,1"},
             {good, "1,2"},
             {good, "1,2,6"},
             {good, "1,0,2"}}) {
        Network::SetResponder([&](const WebRequest&) {
            return WebReply::WithStatus(200, R"({"product":")" + product + R"(","rarity":")" + rarity +
                                                 R"(","re_product":"","re_rarity":"","time_left":100,"free_ds":0})");
        });
        daily->StartLoadDailyShop();
        Play(0.5f);
        EXPECT_EQ(daily->dsProductList, products) << product << " " << rarity;
        EXPECT_EQ(daily->dsEquipmentRarity, rarities) << product << " " << rarity;
    }
    // The responder refers to the loop's variables, which are gone now, so it must be removed
    // before another request is made.
    Network::SetResponder({});
}

// Before its load had answered, the reset used to read "00m 00s", and the refreshes the template's "(3/3)".
TEST_F(ShopOffersTest, TheDailyResetShowsOnlyOnceTheServerHasToldIt) {
    Boot(Account::Veteran);
    // The fault comes before the scene, so the first load already fails. OpenShop would not do
    // here, as it waits for a list that cannot arrive.
    Network::SetFault(NetworkFault::Down);
    Open("Shop");
    daily = Find<DailyShopManager>();
    Play(1);
    EXPECT_EQ(daily->remainingResetTime->text, "");
    EXPECT_EQ(daily->refreshChanceText->text, "");

    Network::SetFault(NetworkFault::None);
    // The same open screen loads again, so the labels must fill in without the shop being
    // reopened.
    daily->StartLoadDailyShop();
    WaitFor([this] { return !daily->remainingResetTime->text.empty(); }, "the reset time");
    EXPECT_TRUE(daily->remainingResetTime->text.starts_with("Next Reset in: ")) << daily->remainingResetTime->text;
    EXPECT_NE(daily->remainingResetTime->text, "Next Reset in: 00m 00s");
}

TEST_F(ShopOffersTest, AClaimedCountNeverFallsAndFailedLoadsTakeNoClaim) {
    BootWithFunds();
    const Ref<GrowthFundManager> funds = GrowthFundManager::instance;
    funds->SetClaimed(GrowthFundManager::kBasicFund, 5);
    // A lower count arriving later must not undo the 5: the rows from the third to the fifth would
    // otherwise be payable a second time.
    funds->SetClaimed(GrowthFundManager::kBasicFund, 2);
    WaitForServer();
    EXPECT_EQ(funds->EntryOf(0).claimCount, 5);

    // A list of funds of the wrong kinds would read as nothing claimed, and pay the rows again.
    Network::SetFault(NetworkFault::MistypedBody);
    funds->LoadFundData();
    WaitFor([&] { return funds->onLoaded; }, "the load");
    Network::SetFault(NetworkFault::None);
    EXPECT_NE(funds->EntryOf(0).claimCount, 0);

    // With the server down from the first request, the funds settle on defaults in which nothing
    // is claimed. Claiming has to be blocked in that state, since the real count is unknown.
    RebootWith(NetworkFault::Down);
    WaitFor([] { return GrowthFundManager::instance->onLoaded; }, "the defaults");
    EXPECT_FALSE(GrowthFundManager::instance->serverLoaded);
    Open("GrowthFund");
    const int coins = Player().playerCoins;
    const Ref<GrowthFundController> screen = Find<GrowthFundController>();
    // The cell that says it can be claimed answers its tap: with why not.
    ASSERT_TRUE(screen->rewardBlocksList.at(2)->GetFundItemBox().at(0)->buttonClaim->interactable);
    // The first argument picks the fund and the second the row. The coins, the count and the
    // message together show that the tap was answered but paid nothing.
    screen->CheckClaimReward(0, 2);
    Play(0.5f);
    EXPECT_EQ(Player().playerCoins, coins);
    EXPECT_EQ(GrowthFundManager::instance->EntryOf(0).claimCount, 0);
    EXPECT_TRUE(Shows("The growth fund cannot be reached."));
}

// A cell shows its whole amount, grouped, so that no column mixes "30 000" with "100.00K".
TEST_F(ShopOffersTest, TheFundsCellsGroupTheirWholeAmountsAsTheRestOfTheGameDoes) {
    BootWithFunds();
    Open("GrowthFund");
    Play(0.5f);
    std::set<std::string> amounts;
    for (const auto& row : Find<GrowthFundController>()->rewardBlocksList) {
        // Amounts are gathered in a set because only their spelling matters, not how often or in
        // which row one appears.
        for (const auto& cell : row->GetFundItemBox()) amounts.insert(cell->value->text);
    }
    EXPECT_TRUE(amounts.contains("8 000") && amounts.contains("30 000") && amounts.contains("100 000"));
    EXPECT_FALSE(amounts.contains("30000") || amounts.contains("100000") || amounts.contains("100.00K"));
}

// The screen is built again only once the server has taken the claim: until then the rows paid must not look payable.
TEST_F(ShopOffersTest, RowsPaidWhileTheirSaveIsLostShowAsClaimed) {
    BootWithFunds();
    Open("GrowthFund");
    Play(0.5f);
    const Ref<GrowthFundController> screen = Find<GrowthFundController>();
    // The count of claimed rows is also the index of the first unclaimed one. With a count of 4,
    // rows 4 and 5 are paid below and row 6 must stay claimable, which is why the level must reach
    // at least first + 2.
    const int first = GrowthFundManager::instance->EntryOf(0).claimCount;
    ASSERT_GE(screen->currentLevel, first + 2);
    Network::SetFault(NetworkFault::Down);
    // Claiming a row also pays the unclaimed rows before it, so the one call has to mark two
    // cells.
    screen->CheckClaimReward(0, first + 1);
    Play(0.5f);
    for (int row = first; row <= first + 1; ++row) {
        const FundItemBox& cell = *screen->rewardBlocksList.at(row)->GetFundItemBox().at(0);
        EXPECT_FALSE(cell.buttonClaim->interactable) << row;
        EXPECT_TRUE(cell.check->IsActiveSelf()) << row;
    }
    // The next row was reached but not paid, so its button must stay active: marking every reached
    // row as claimed would be wrong too.
    EXPECT_TRUE(screen->rewardBlocksList.at(first + 2)->GetFundItemBox().at(0)->buttonClaim->interactable);
}

TEST_F(ShopOffersTest, AFundBoughtOrClaimedWhileItsSaveWasLostStaysSoAfterTheNextLoad) {
    BootWithFunds();
    Network::SetFault(NetworkFault::Down);
    // Both changes are made while nothing can reach the server, so the device alone knows of them
    // at first.
    GrowthFundManager::instance->SetClaimed(GrowthFundManager::kBasicFund, 3);
    BuyFundWhile(NetworkFault::Down);

    // The first start cannot reach the server and must rely on what the device kept. The second
    // reaches a server that still has the older state, which must not replace the newer one.
    for (const NetworkFault fault : {NetworkFault::Down, NetworkFault::None}) {
        RebootWith(fault);
        WaitFor([] { return !GrowthFundManager::instance->ownedDataList.saveDatas.empty(); }, "the funds");
        EXPECT_EQ(GrowthFundManager::instance->EntryOf(1).buy, 1) << "offered for sale again";
        EXPECT_EQ(GrowthFundManager::instance->EntryOf(0).claimCount, 3) << "rows to be paid again";
    }
    // The load that found the server behind has sent this device's funds.
    WaitForServer();
    Restart();
    // With the device's own note removed between the restart and the launch, the values checked
    // below can only have come from the server.
    Prefs::DeleteKey("growth_fund_unsent");
    Launch();
    WaitForFirstScreen();
    WaitForFunds();
    EXPECT_EQ(GrowthFundManager::instance->EntryOf(1).buy, 1);
    EXPECT_EQ(GrowthFundManager::instance->EntryOf(0).claimCount, 3);
}

TEST_F(ShopOffersTest, AFundWhoseSaveWasAnsweredWithAnEmptyBodyIsSentAgain) {
    BootWithFunds();
    // An empty answer is no confirmation, so the fund has to stay noted as unsent although the
    // request itself got through.
    BuyFundWhile(NetworkFault::Empty);
    Network::SetFault(NetworkFault::None);

    Reboot();
    WaitForFunds();
    EXPECT_EQ(GrowthFundManager::instance->EntryOf(1).buy, 1) << "offered for sale again";
    WaitForServer();
    // The note goes only after the server has confirmed the resend; dropping it earlier would lose
    // the fund if that request failed as well.
    EXPECT_FALSE(Prefs::HasKey("growth_fund_unsent"));
}

TEST_F(ShopOffersTest, ThePiggyBanksLastPackAloneScrollsWithoutDividingByZero) {
    Boot(Account::Veteran);
    const Ref<PiggyBankManager> bank = PiggyBankManager::Instance();
    bank->playCount = PiggyBankManager::kRunsToOpen;
    // Index 3 is the last of four packs, so the screen has a single page. A scroll step computed
    // by dividing by the number of pages less one would divide by zero.
    bank->lastIndex = 3;
    Open("PiggyBank");
    Play(1);
    const Ref<PiggyBankController> screen = Find<PiggyBankController>();
    screen->ChangePack(true);
    Play(1);
    EXPECT_EQ(screen->selectedIndex, 0);
    // A division by zero in floating point raises no error but leaves an infinity or NaN that
    // spreads through the position, so the test looks at the values themselves.
    EXPECT_TRUE(std::isfinite(screen->scroll_pos));
    EXPECT_TRUE(std::isfinite(screen->scrollbar->NormalizedPosition().x));
}

TEST_F(ShopOffersTest, ThePiggyBadgeShowsWhileThePackOnSaleHasItsKills) {
    Boot(Account::Veteran);
    const Ref<PiggyBankManager> bank = PiggyBankManager::Instance();
    struct Case {
        int runs, live, kills;
        const char* bought;
        bool badge;
    };
    // The packs want 100, 300, 600 and 1000 kills.
    for (const Case& c :
         {Case{5, 0, 120, "0,0,0,0", true}, Case{5, 0, 100, "0,0,0,0", true}, Case{5, 0, 99, "0,0,0,0", false},
          Case{5, 0, 120, "1,0,0,0", false}, Case{5, 1, 120, "0,0,0,0", false}, Case{5, 1, 450, "1,0,0,0", true},
          Case{4, 0, 120, "0,0,0,0", false}}) {
        bank->playCount = c.runs;
        bank->lastIndex = c.live;
        bank->currKill = c.kills;
        bank->buyStatus = c.bought;
        EXPECT_EQ(bank->GetNotification(), c.badge) << c.live << " " << c.kills << " " << c.bought;
    }
}

// The tutorial points at a copy of the first offer; its button used to find no offer and throw.
TEST_F(ShopOffersTest, ACopyOfASubscriptionOfferBuysItAsTheOfferDoes) {
    Boot(Account::Veteran);
    Open("MonthlySub");
    const Ref<Object> offer = FindObject("Pre - Tutor");
    // The copy is made at run time, so whatever the screen linked to the original offer is not
    // there for it. Reaching the store shows that it finds its offer by itself.
    const Ref<Object> copy = Instantiate(offer, offer->Position(), 0, offer->Parent());
    copy->Get<MonthlyRewardPanelUI>()->CheckSub();
    WaitForScene(Store::kScene);
}

TEST_F(ShopOffersTest, TheDaysGemsWaitWhileTheTutorialRuns) {
    const Ref<MonthlySubManager> subscription = BootSubscriber();
    ASSERT_TRUE(subscription->onSubscribe);
    const int gems = Player().playerGems;

    // A day later the next gems are due. Nothing but the tutorial flag holds them back, as the
    // same load pays them once the flag is off.
    AdvanceCalendar(kDay);
    TutorialManager::Instance()->onTutorial = true;
    subscription->LoadSubData();
    Play(3);
    WaitForServer();
    EXPECT_EQ(Player().playerGems, gems);

    TutorialManager::Instance()->onTutorial = false;
    subscription->LoadSubData();
    Play(3);
    WaitForServer();
    Play(1);
    // Exactly 50 more: the load during the tutorial must neither lose the day's gems nor cause
    // them to be paid twice afterwards.
    EXPECT_EQ(Player().playerGems, gems + 50);
}

}  // namespace

namespace {

TEST_F(ShopOffersTest, ASubscriptionWhoseSaveWasLostIsRecordedWithTheNextLoad) {
    MailSubscriptionWhile(NetworkFault::Down);

    // The first start sends the lost purchase again. The second checks that it still stands when
    // there should be nothing left to send.
    for (int start = 0; start < 2; ++start) {
        RebootAndResend();
        EXPECT_TRUE(MonthlySubManager::instance->onSubscribe) << start;
        EXPECT_TRUE(MonthlySubManager::instance->sub_id.starts_with("premium-")) << MonthlySubManager::instance->sub_id;
    }
    EXPECT_FALSE(Prefs::HasKey("subscription_unsent"));
}

TEST_F(ShopOffersTest, ASubscriptionWhoseSaveWasAnsweredWithGarbageIsRecordedWithTheNextLoad) {
    MailSubscriptionWhile(NetworkFault::Garbage);
    // The garbage came as an answer, yet it must not count as a confirmation: the note has to stay
    // until a later save is really taken.
    EXPECT_TRUE(Prefs::HasKey("subscription_unsent"));

    RebootAndResend();
    EXPECT_TRUE(MonthlySubManager::instance->sub_id.starts_with("premium-")) << MonthlySubManager::instance->sub_id;
    EXPECT_FALSE(Prefs::HasKey("subscription_unsent"));
}

// A subscription named by a list or an object would read as none, and the month would be on sale again.
TEST_F(ShopOffersTest, ASubscriptionLoadOfTheWrongKindsIsNoKnownSubscription) {
    const Ref<MonthlySubManager> subscription = BootSubscriber();
    // It is known at first, so a false below is the work of the spoilt load and not of a load that
    // never happened.
    ASSERT_TRUE(subscription->IsKnown());
    // Both replies are valid JSON with one value of the wrong kind: a list for sid, then an object
    // for ldt. The result must be "not known", which differs from a known answer that there is no
    // subscription.
    for (const char* spoilt : {R"({"sdu":"1","sid":[],"ldt":"1"})", R"({"sdu":"1","sid":"premium-1","ldt":{}})"}) {
        Network::SetResponder([spoilt](const WebRequest&) { return WebReply::WithStatus(200, spoilt); });
        subscription->LoadSubData();
        Play(3);
        EXPECT_FALSE(subscription->IsKnown()) << spoilt;
        EXPECT_FALSE(subscription->onSubscribe) << spoilt;
    }
    Network::SetResponder({});
}

// A day's claim that the server refuses is not recorded there: paid anyway, it would pay again at every opening of the
// menu. Only a claim that the server took pays its gems.
TEST_F(ShopOffersTest, ARefusedDaysClaimPaysNoGems) {
    const Ref<MonthlySubManager> subscription = BootSubscriber();
    ASSERT_TRUE(subscription->onSubscribe);
    const int gems = Player().playerGems;

    // A server error and a conflict are both refusals, and the balance must be the same after
    // each.
    for (const int status : {500, 409}) {
        Network::SetResponder([status](const WebRequest&) { return WebReply::WithStatus(status, "{}"); });
        subscription->SaveSubscribeData(false);
        Play(2);
        EXPECT_EQ(Player().playerGems, gems) << status;
    }
    // The same call with a confirmed answer pays the 50 gems, so the earlier silence was due to
    // the refusals and not to a claim that was not due.
    Network::SetResponder([](const WebRequest&) { return WebReply::WithStatus(200, R"({"msgx":"ok"})"); });
    subscription->SaveSubscribeData(false);
    Play(4);
    EXPECT_EQ(Player().playerGems, gems + 50);
    Network::SetResponder({});
}

}  // namespace

namespace {

TEST_F(ShopOffersTest, TheEventBundlesShowThemselvesAtEveryStart) {
    // The bundles are put back on sale while the account is being prepared, before the launch,
    // because they show themselves during the start.
    Prepare(Account::Veteran, [](AccountSetup&) { SellTheBundlesAgain(); });
    Launch();
    WaitForFirstScreen();
    WaitForText("Available for:");
    Tap("Bundle Panel/Panel/Close");
    Play(3);
    EXPECT_FALSE(Shows("Available for:"));

    // Closing the panel lasts only for the current run, so the next start must bring it back.
    Reboot();
    WaitForText("Available for:");
}

TEST_F(ShopOffersTest, ABundleShowsItsItemsInTheirRaritysFrameAndItsAmountsGrouped) {
    Prepare(Account::Veteran, [](AccountSetup&) { SellTheBundlesAgain(); });
    Launch();
    WaitForFirstScreen();
    WaitForText("Available for:");
    const auto cards = FindAll<EquipmentCard>();
    // Without this the loop below would pass with no card on the screen at all.
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) {
        ASSERT_EQ(card->cardData->eqRarity, 4);
        EXPECT_EQ(card->equipmentFrame->sprite.ToText(), "rewards/rarity_legendary");
        EXPECT_EQ(card->typeFrame->sprite.ToText(), "rewards/badge_legendary");
    }
    std::set<std::string> amounts;
    for (const auto& box : FindAll<RewardBox>()) amounts.insert(box->rewardAmount->text);
    EXPECT_TRUE(amounts.contains("1 500") && amounts.contains("50 000") && amounts.contains("2 500")) << "of three";
}

}  // namespace

namespace {

TEST_F(ShopOffersTest, APackIsRecordedWithTheDevicesTimeWhenTheServersIsNotToBeHad) {
    OpenShopWithPacks();
    std::vector<WebRequest> saves;
    // Only the time request fails. Everything else gets an empty object, and the chapter pack's
    // request is kept so that its form can be read afterwards.
    Network::SetResponder([&saves](const WebRequest& request) {
        if (Contains(request.url, "get_time")) return WebReply::Unreachable();
        if (Contains(request.url, "purchase/chapterpack")) saves.push_back(request);
        return WebReply::WithStatus(200, "{}");
    });
    Tap("Chapter Pack 1/Page/Buy");
    WaitForScene(Store::kScene);
    Tap("Store/Panel/Buttons/Confirm");
    WaitFor([&saves] { return !saves.empty(); }, "the record of the pack");
    // The responder writes into the local list of requests, so it must be gone before that list
    // is.
    Network::SetResponder({});
    const std::optional<ChapterPackSaveDataList> sent =
        Records::FromJson<ChapterPackSaveDataList>(saves[0].Field("chptpck"));
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->saveDatas.size(), 1u);
    EXPECT_EQ(sent->saveDatas[0].packId, "cp_0");
    // The device's time must lie within a day of the test calendar's start. A purchase recorded
    // with time 0 would fall far outside that range.
    EXPECT_NEAR(sent->saveDatas[0].purchaseTime, calendarStart, kDay);
}

// A 200 whose body is not the server's word that it took the save proves nothing: the pack stays on the device.
TEST_F(ShopOffersTest, APackWhoseSaveWasAnsweredWithGarbageIsNotSoldAgain) {
    BuyFirstPackWhile(NetworkFault::Garbage);
    // Without this note the next start would know of the purchase neither from the server nor from
    // the device, and would offer the pack again.
    EXPECT_TRUE(Prefs::HasKey("chapter_pack_unsent"));

    Reboot();
    OpenShop();
    Play(1);
    EXPECT_FALSE(FindObject("Chapter Pack 1")) << "the bought pack is on sale again";
    WaitForServer();
    EXPECT_FALSE(Prefs::HasKey("chapter_pack_unsent")) << "the server's word that it took the resend";
}

// The server's list of owned packs spoilt on the way is no list: taken as empty, it put every bought pack on sale
// again.
TEST_F(ShopOffersTest, ASpoiltListOfOwnedPacksSellsNoPack) {
    // This purchase is recorded without trouble, so the server does own the right list and only
    // its way to the game is disturbed below.
    BuyFirstPackWhile(NetworkFault::None);
    WaitForServer();

    for (const NetworkFault fault : {NetworkFault::Garbage, NetworkFault::Truncated, NetworkFault::Mistyped}) {
        // Each kind of damage gets a fresh start, so that a good list loaded in an earlier round
        // cannot hide the effect.
        Reboot();
        Network::SetFault(fault);
        Open("Shop");
        Play(2);
        const Ref<Object> pack = FindObject("Chapter Pack 1");
        // The pack may be absent or present but inactive; both mean that it is not on sale.
        EXPECT_FALSE(pack && pack->IsActive()) << "the bought pack is on sale again, " << static_cast<int>(fault);
        Network::SetFault(NetworkFault::None);
    }
}

TEST_F(ShopOffersTest, APackWhoseRecordWasLostIsNotSoldAgain) {
    BuyFirstPackWhile(NetworkFault::Down);  // the record of the purchase is lost

    Reboot();
    OpenShop();
    Play(1);
    EXPECT_FALSE(FindObject("Chapter Pack 1")) << "the bought pack is on sale again";
    // The list that this device kept has gone to the server with the load.
    WaitForServer();
    // The first check could be met by the device's own copy. With that deleted, the pack can stay
    // away only if the server has learned of it.
    Prefs::DeleteKey("chapter_pack_unsent");
    Reboot();
    OpenShop();
    Play(1);
    EXPECT_FALSE(FindObject("Chapter Pack 1"));
}

}  // namespace

namespace {

// The server deals from its own list of products; the shop must know every one that it may deal.
TEST_F(ShopOffersTest, TheDailyShopKnowsEveryProductThatTheServerDeals) {
    Boot(Account::Veteran);
    OpenShop();
    std::set<std::string> dealt;
    for (int day = 0; day < 30; ++day, AdvanceCalendar(kDay)) {
        // Thirty days with four values of rch each make 120 replies, so products that are dealt
        // rarely get a chance to appear.
        for (int refreshesLeft = 0; refreshesLeft <= 3; ++refreshesLeft) {
            const std::string url = Config::URL() + "purchase/dailyshop?pid=" + Player().GetPlayerID() +
                                    "&rch=" + ToText(refreshesLeft) + Player().SenderQuery();
            const PendingReply pending = Http::Get({.url = url});
            WaitFor([&pending] { return pending.IsDone(); }, "the daily shop");
            const Json shop = Json::Parse(pending.Reply().text);
            // Both lists are read, because a product that appears only after a refresh must be
            // known to the shop as well.
            for (const char* list : {"product", "re_product"}) {
                for (const std::string& key : Split(shop[list].AsString())) {
                    EXPECT_TRUE(daily->itemDatas.contains(key)) << key;
                    dealt.insert(key);
                }
            }
        }
    }
    // Empty replies would pass the loop without a single check; more than ten different products
    // show that it had something to look at.
    EXPECT_GT(dealt.size(), 10u);
}

}  // namespace
