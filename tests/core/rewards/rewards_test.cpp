/*
 * Checks how claimed rewards reach the player's record and how they are shown. The fixture builds
 * a small scene, adds the pop-up and animator scenes, and keeps handles to the record, the claim,
 * the pop-ups and the animator. Tests then credit rewards or open a panel, advance game time with
 * Play, and look at what is active at that moment. Many expectations hang on animation timing, so
 * a changed duration in a panel or a flight can shift them.
 */
#include "core/record/player_info.h"
#include "core/rewards/currency_animator.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "core/rewards/reward_manager.h"
#include "core/rewards/reward_object.h"
#include "core/scene_names.h"
#include "engine/data/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"
#include "equipment/merging/equipment_card.h"

namespace {

using enum GlobalEnum::RewardTypes;

class Rewards : public UiTest {
protected:
    Rewards() {
        // The menu holds a counter tagged Coin and none for gems, which the test of flying icons
        // relies on.
        LoadScene(R"(
- {name: Record, PlayerInfo: {equipmentInfos: [equipment/weapons/*, equipment/armors/*]}}
- name: Menu
  use: ui/canvas
  children: [{name: Coins, use: ui/currency_pill, tag: Coin, rect: {anchor: top}}]
)");
        Scenes::Load(SceneName::rewardPopUp);
        Scenes::Load(SceneName::currencyAnimator);
        // Two frames run on the loaded scenes before the handles are fetched, so keep the lookups
        // below the loads.
        PlayFrames(2);
        record = PlayerInfo::instance;
        claim = RewardManager::Instance();
        popUps = PopUpController::Instance();
        animator = CurrencyAnimator::Instance();
    }

    // Counts the active objects alone, since a list may also hold hidden ones.
    static int CountShown(const std::vector<Ref<Object>>& objects) {
        return std::ranges::count_if(objects, [](const Ref<Object>& object) { return object->IsActive(); });
    }

    Ref<PlayerInfo> record;
    Ref<RewardManager> claim;
    Ref<PopUpController> popUps;
    Ref<CurrencyAnimator> animator;
};

TEST_F(Rewards, AClaimCreditsEachKindToItsOwnCounter) {
    record->essence = 2.5f;
    int amount = 0;
    // The amount grows by one per kind, so a credit that lands in the wrong counter shows up as a
    // wrong number.
    for (const auto kind : EnumValues<GlobalEnum::RewardTypes>()) claim->AddCurrencyReward(kind, ++amount);

    const std::vector held{record->playerCoins, record->playerGems,  record->silverKey,    record->goldKey,
                           record->armorScroll, record->accScroll,   record->weaponScroll, record->playerEnergy,
                           record->skillGem,    record->revivalToken};
    // The final 0 is the revival token: its claim adds nothing and leaves the log line checked
    // below.
    EXPECT_EQ(held, (std::vector{1, 2, 3, 4, 5, 6, 7, 109, 15, 0}));
    // The record began with 2.5 and the claim adds 8, so the fraction must survive the credit.
    EXPECT_EQ(record->essence, 10.5f);
    EXPECT_EQ(claim->GetAllReward().size(), 17);
    EXPECT_TRUE(Logged("There is no type of the reward added yet: REVIVALTOKEN"));
}

TEST_F(Rewards, AmountsAreShortened) {
    // The cases sit on both sides of each change of format. 999999 is still counted in thousands,
    // and 999.999 rounds to 1000.00K; millions start at exactly 1000000.
    const std::pair<int, const char*> cases[] = {{999, "999"},        {1000, "1 000"},      {99999, "99 999"},
                                                 {100000, "100.00K"}, {999999, "1000.00K"}, {1000000, "1.00M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(PopUpController::SetNumber(number), text);
}

TEST_F(Rewards, TheStandardPanelRevealsItsBoxesInTurnAndClosesOnATap) {
    for (const auto kind : {COIN, DIAMOND, ENERGY}) claim->AddCurrencyReward(kind, 20);
    popUps->ShowStandardReward();
    // The claim's list is emptied while the panel is still revealing, so the third box must not
    // depend on that list.
    claim->ClearList();
    Play(0.9f);
    EXPECT_EQ(popUps->standardRewards.size(), 2);
    Play(1.5f);
    EXPECT_EQ(popUps->standardRewards.size(), 3);
    // About 2.4 s in, all three boxes are out but the panel can't be closed yet; the next 0.3 s
    // brings the button that Tap needs.
    EXPECT_FALSE(popUps->tapToCloseButton->IsActive());
    Play(0.3f);
    Tap("TapToClose");
    EXPECT_FALSE(popUps->blackOverlay->IsActive());
    EXPECT_EQ(popUps->rewardGroupParent->ChildCount(), 0);
}

TEST_F(Rewards, AnEmptyClaimCoversNothing) {
    popUps->ShowStandardReward();
    Play(2);
    EXPECT_FALSE(popUps->blackOverlay->IsActive());
    EXPECT_TRUE(Logged("LOAD CONTROLLER POP UP"));
}

TEST_F(Rewards, CardsComeFirstAndBadItemsAreClampedOrSkipped) {
    popUps->ShowAllReward({RewardItems::Of(COIN, 5)},
                          {EquipmentPlayer::Granted("eq_weapon_whip", 0), EquipmentPlayer::Granted("eq_unknown", 2)},
                          false);
    Play(2);
    // One item and two cards go in and two entries come out, so one of the cards is dropped
    // without disturbing the rest. The card left takes index 0 although the items are passed
    // first.
    ASSERT_EQ(popUps->allToShows.size(), 2);
    EXPECT_TRUE(popUps->allToShows[0]->Get<EquipmentCard>());
    EXPECT_EQ(CountShown(popUps->allToShows), 2);
    EXPECT_TRUE(popUps->tapToCloseButton->IsActive());
}

TEST_F(Rewards, ClosingFliesTheIconsToTheirCounterOnce) {
    const PopUpController::Lines lines{RewardItems::Of(COIN, 500), RewardItems::Of(EQUIPMENT, 1),
                                       RewardItems::Of(DIAMOND, 3)};
    popUps->ShowAllReward(lines, {}, false);
    popUps->AddInvent2(lines, "mainmenu");
    // Of the three lines only two are queued to fly: the equipment line is left out.
    EXPECT_EQ(popUps->inventTemp2.size(), 2);
    Play(2);
    Tap("TapToClose");
    Play(0.85f);
    // 500 coins are shown by 15 icons, so the number of icons does not follow the amount one for
    // one.
    EXPECT_EQ(CountShown(animator->coins), 15);
    EXPECT_EQ(CountShown(animator->diamonds), 0) << "this screen has no gem counter";
    EXPECT_NEAR(animator->coins[0]->Position().y, FindWithTag("Coin")->Position().y, 1);
    Play(2);
    // The first flight has ended by now. Closing again must not launch the same coins a second
    // time.
    popUps->CloseReward();
    Play(0.3f);
    EXPECT_EQ(CountShown(animator->coins), 0);
}

TEST_F(Rewards, InTheShopOnlyItsOwnKindsFly) {
    Scenes::LoadText(SceneName::shop, "[{name: Bag, tag: Inventory}]");
    animator->AnimateCurrency(COIN, 3);
    // The Inventory object is present, yet the scrolls must stay hidden here, while the coins
    // still fly to the menu's counter.
    animator->AnimateCurrency(WEAPONSCROLL, 3);
    Play(0.4f);
    EXPECT_EQ(CountShown(animator->coins), 3);
    EXPECT_EQ(CountShown(animator->scrollWeapons), 0);
}

TEST_F(Rewards, NoticesCloseByTheirButtons) {
    // The saved costume matches no real one, and the level-up notice must open all the same.
    Prefs::SetString(popUps->costumeSaveKey.at(0), "no such costume");
    popUps->ShowLevelUp(7, "Pavo");
    Play(0.5f);
    EXPECT_EQ(popUps->levelText->text, "7");
    Tap("Continue");
    EXPECT_FALSE(popUps->popUpLevelUp->IsActive());

    popUps->ShowNotification("Sorry", "Not now.");
    Play(0.5f);
    EXPECT_EQ(popUps->notificationHeaderText->text, "SORRY");
    Tap("OK");
    EXPECT_FALSE(popUps->notificationPanel->IsActive());
}

TEST_F(Rewards, ADoubledCardCreditsItselfAgainAndCountsUp) {
    const auto card =
        Instantiate(Assets::Template("core/rewards/reward_object"), FindObject("Menu"))->Get<RewardObject>();
    card->rewardType = RewardType::Gems;
    card->rewardAmount = 100;
    card->SetupRewardData();
    card->GetReward();
    card->DoubleReward();
    // Checked before any time passes: both credits of 100 are in the record at once, and only the
    // label takes time to catch up.
    EXPECT_EQ(record->playerGems, 200);
    Play(1.5f);
    // Halfway between 100 and 200 after 1.5 s, which fits a steady count of about 3 s; the
    // tolerance of 2 allows for frame steps.
    EXPECT_NEAR(std::stoi(card->amountText->text), 150, 2);
    Play(1.6f);
    EXPECT_EQ(card->amountText->text, "200");
}

// The account's experience of a run is summed in floats, whose last digits a player must never read.
TEST_F(Rewards, ACardOfExperienceShowsItInTenths) {
    const auto card =
        Instantiate(Assets::Template("core/rewards/reward_object"), FindObject("Menu"))->Get<RewardObject>();
    card->rewardType = RewardType::Exp;
    // 83.700005 loses its stray digits, and a whole 12 is shown without a decimal point.
    const std::pair<float, std::string> cases[] = {{83.700005f, "83.7 XP"}, {1.3f, "1.3 XP"}, {12, "12 XP"}};
    for (const auto& [amount, shown] : cases) {
        card->rewardAmount = amount;
        card->SetupRewardData();
        EXPECT_EQ(card->amountText->text, shown) << amount;
    }
}

}  // namespace
