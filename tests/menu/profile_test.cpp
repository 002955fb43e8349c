/*
 * Checks the profile screen: the rename rules and their 30-day wait, the experience bar, and the
 * choosing and granting of frames and avatars. OpenProfile opens the screen and lets two frames
 * pass so that it can set itself up. The screen reads the account and the stored wait as it opens,
 * so tests prepare both beforehand. Frame and avatar records are comma-separated, with the one in
 * use first and the owned ones after it.
 */
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "menu/menu_test.h"
#include "menu/profile/profile_manager.h"

namespace {

class ProfileTest : public MenuTest {
protected:
    ProfileManager& OpenProfile() {
        Open("Profile");
        PlayFrames(2);
        return *Find<ProfileManager>();
    }
};

TEST_F(ProfileTest, TheCountdownShowsItsTwoLargestUnits) {
    // 90,061 s is 1 day, 1 hour, 1 minute and 1 second, of which the last two are dropped. From a
    // day upwards the letters are capitals.
    EXPECT_EQ(ProfileManager::ConvertRemainingTimeToString(90'061), "1D 01H");
    EXPECT_EQ(ProfileManager::ConvertRemainingTimeToString(86'399), "23h 59m");
    EXPECT_EQ(ProfileManager::ConvertRemainingTimeToString(3'600), "01h 00m");
    // Fractions are cut off, not rounded, and a negative time shows as zero.
    EXPECT_EQ(ProfileManager::ConvertRemainingTimeToString(59.9), "00m 59s");
    EXPECT_EQ(ProfileManager::ConvertRemainingTimeToString(-5), "00m 00s");
}

// The packaged list ends with a blank line, which must not ban every name.
TEST_F(ProfileTest, NicknamesAreSixToTwelveLettersOrDigitsAndPolite) {
    BootMenu();
    ProfileManager& profile = OpenProfile();
    // Puts the length limits together with the screen's two checks. The size is in bytes, so
    // "abcé12" counts as 7 in UTF-8: it passes the length and has to be refused by the other
    // checks.
    const auto accepted = [&](const std::string& name) {
        return name.size() >= 6 && name.size() <= 12 && !profile.ContainsBannedWords(name) &&
               !ProfileManager::ContainsSymbol(name);
    };
    EXPECT_TRUE(accepted("abc123"));
    EXPECT_TRUE(accepted("ABCDEFGHIJ12"));
    EXPECT_FALSE(accepted("abc12"));
    EXPECT_FALSE(accepted("ABCDEFGHIJ123"));
    EXPECT_FALSE(accepted("abc 123"));
    EXPECT_FALSE(accepted("abc_123"));
    EXPECT_FALSE(accepted("abcé12"));
    EXPECT_FALSE(accepted("<b>x</b>"));
    // Both names have an allowed length and hold nothing but letters, so the banned words have to
    // be found inside a longer name.
    EXPECT_FALSE(accepted("xxADMINxx"));
    EXPECT_FALSE(accepted("goBLOKz1"));

    profile.ChangeNickname();
    profile.nicknameField->SetText("abc123");
    profile.ConfirmChangeNickname();
    // The name is stored in upper case, and the rename starts a wait of 30 x 86,400 = 2,592,000 s.
    EXPECT_EQ(Player().Nickname(), "ABC123");
    EXPECT_FALSE(profile.warningPopUp->IsActive());
    EXPECT_TRUE(profile.isCounting);
    EXPECT_NEAR(profile.nicknameDelayTime, 30 * 86'400.0, 1);
}

// The card's bar shows the same share of the level as the menu's banner.
TEST_F(ProfileTest, TheCardsBarFillsWithTheAccountsExperience) {
    BootMenu(Account::Free, [](AccountSetup& account) { account.record.acc_lvl = "1,51.2"; });
    OpenProfile();
    const Ref<Object> fill = FindObject("Card/Experience/Track/Fill");
    EXPECT_NEAR(fill->Get<Image>()->fillAmount, 0.5f, 0.001f);
    // The fill is as wide as its track even at half: the share is drawn through fillAmount, not by
    // resizing the object.
    EXPECT_NEAR(fill->WorldBounds().Size().x, FindObject("Card/Experience/Track")->WorldBounds().Size().x, 0.5f);
}

TEST_F(ProfileTest, AClockSetBackAfterARenameWaitsNoLongerThanTheDelay) {
    BootMenu();
    const DateTime aYearOn = DateTime::Now().AddDays(365);
    // A stored date a year ahead would mean a wait of 365 days if it were taken as it stands. It
    // has to be written before the screen opens.
    Prefs::SetString(ProfileManager::kDelayKey, aYearOn.Format(ProfileManager::kDelayFormat));
    ProfileManager& profile = OpenProfile();
    EXPECT_TRUE(profile.isCounting);
    EXPECT_LE(profile.nicknameDelayTime, 30 * 86'400.0);
}

TEST_F(ProfileTest, AChosenFrameComesFirstBeforeTheOwnedOnes) {
    BootMenu(Account::Free, [](AccountSetup& account) { account.record.frame = "f1,f1,f2,f3,f9"; });
    ProfileManager& profile = OpenProfile();
    profile.SelectTab(1);
    profile.SelectThisFrame("f3");
    EXPECT_TRUE(profile.useButton->IsActive());
    profile.SelectConfirmation();
    // Choosing f3 replaces the first entry alone. The owned entries keep their order, and f1 stays
    // owned through its second entry.
    EXPECT_EQ(Player().Frame(), "f3,f1,f2,f3,f9");
    EXPECT_TRUE(profile.usedIcon->IsActive());

    // f7 is not in the record, so its unlock condition shows instead of the use button.
    profile.SelectThisFrame("f7");
    EXPECT_TRUE(profile.unlockCondition->object->IsActive());
    EXPECT_FALSE(profile.useButton->IsActive());
}

TEST_F(ProfileTest, AnOwnedCostumeGrantsItsAvatarOnce) {
    BootMenu(Account::Free, [](AccountSetup& account) {
        account.record.avatar = "a1";
        account.record.costumes = "PV00,PV01";
    });
    ProfileManager& profile = OpenProfile();
    // Opening the screen is what grants a7, which is added behind the avatar in use.
    EXPECT_EQ(Player().Avatar(), "a1,a7");
    // With the one in use alone in the record, only the granted avatar is owned.
    int locked = 0;
    // Each active overlay adds one to the count.
    for (const Ref<AvatarAndFrameButton>& button : profile.avatarButtons) locked += button->lockedOverlay->IsActive();
    EXPECT_EQ(locked, static_cast<int>(profile.avatarButtons.size()) - 1);
    EXPECT_TRUE(profile.avatarButtons.at(0)->usedOverlay->IsActive());
    Scenes::Close("Profile");
    PlayFrames(2);
    OpenProfile();
    // Opening the screen again finds a7 already owned and must not add it twice.
    EXPECT_EQ(Player().Avatar(), "a1,a7");
}

}  // namespace
