/*
 * Checks the character screen: levelling up, buying by way of a redirect, and choosing costumes.
 * Each test adjusts a veteran's record before the game boots, opens a screen by name, taps its
 * controls, and then reads the player data, the stored preferences and the state of the buttons
 * and cards.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_cards.h"
#include "equipment/characters/character_select_manager.h"
#include "support/game_test.h"

namespace {

class CharacterScreenTest : public GameTest {
protected:
    // The change is made while the account is set up, so the game starts from the adjusted record.
    void BootWith(const std::function<void(PlayerData&)>& adjust) {
        Boot(Account::Veteran, [&](AccountSetup& account) { adjust(account.record); });
        Play(2);
    }

    // Looks the screen up anew at each call, so it must be open by then.
    static CharacterSelectManager& Screen() { return *Find<CharacterSelectManager>(); }
};

TEST_F(CharacterScreenTest, LevelsAreCappedAndPaidInWholeEssence) {
    BootWith([](PlayerData& record) {
        record.acc_lvl = "12,0";
        record.playerLevel = "45,1,0,0,0,0";
    });
    Player().essence = 300.7f;
    Open("Character");
    // Opening the screen already lowers the stored 45 to 40, and at that level no further step is
    // offered.
    EXPECT_EQ(Player().playerLevel, "40,1,0,0,0,0");
    EXPECT_FALSE(Screen().levelUpButton->interactable);

    Tap("Items/Vesk");
    Tap("Button - Level Up - ChUp");
    EXPECT_EQ(Player().playerLevel, "40,2,0,0,0,0");
    // The fraction of 300.7 does not survive the payment.
    EXPECT_EQ(Player().essence, 150);
    EXPECT_FALSE(Screen().levelUpButton->interactable);  // the next level takes 155
}

TEST_F(CharacterScreenTest, TheShopLeadsToAnOfferWhoseDiscountHoldsOffline) {
    constexpr int kOrrell = 3;
    BootWith([](PlayerData& record) { record.playerGems = 1599; });
    Player().redirectToCharIndex = kOrrell;
    Player().SetRedirectParam(1);
    Player().onOffline = true;
    Open("Equipment");
    WaitForText("Unlock Orrell");

    // The redirect is used up once followed, and the character is displayed without being
    // selected.
    EXPECT_EQ(Player().CheckRedirectParam(), 0);
    EXPECT_EQ(Player().playerCharacter, 0);
    EXPECT_EQ(Screen().buyCharPrice->text, "1 600");
    EXPECT_FALSE(Screen().discountFlag->IsActive());
    // With 1599 gems the player is one short of the price.
    EXPECT_FALSE(Screen().buyCharButton->interactable);
}

TEST_F(CharacterScreenTest, AnotherCharactersChoiceUnlocksNoCostume) {
    // Costumes are one comma-separated list for all characters, so Pavo's PV02 must not open
    // Vesk's third card.
    BootWith([](PlayerData& record) { record.costumes += ",PV02"; });
    Open("Character");
    Tap("Costume");
    Tap("Items/Sun King");
    EXPECT_EQ(Prefs::GetString("costume_pavo"), "PV02");
    Tap("Costumes/Panel/Close");

    Tap("Items/Vesk");
    Tap("Costume");
    EXPECT_EQ(Prefs::GetString("costume_vesk"), "VS00");
    EXPECT_TRUE(Screen().costumeCards.at(0)->selectedOverlay->IsActive());
    EXPECT_TRUE(Screen().costumeCards.at(2)->lockedOverlay->IsActive());
}

TEST_F(CharacterScreenTest, AnUnknownStoredCostumeSelectsNoCard) {
    BootWith([](PlayerData&) {});
    // Has to be stored before the screen opens and reads it.
    Prefs::SetString("costume_pavo", "XX07");
    Open("Character");
    Tap("Costume");
    EXPECT_FALSE(Shows("WEARING"));
    Tap("Items/Street Strut");
    // Choosing a real card replaces the unknown id.
    EXPECT_EQ(Prefs::GetString("costume_pavo"), "PV00");
}

}  // namespace
