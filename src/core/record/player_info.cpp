// The counters, the characters and the account level.
#include "core/record/player_info.h"

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/record/account_level.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/base/counts.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/screen/check_upgrade_availability.h"
#include "menu/profile/avatar_and_frame_data.h"
#include "missions/expedition/expedition_manager.h"

using GlobalEnum::CurrencyType;

REGISTER(PlayerInfo)

namespace {

// CheckRedirectParam and SetRedirectParam share this key. It lies apart from the player's record,
// so Save plays no part in it.
constexpr char paramToRedirect[] = "RedirectFromShop";
constexpr int kMostRevivalTokens = 999;
constexpr int kCoinsPerSpareToken = 30000;

void RefreshUpgradeMarks() {
    // The marks exist only while their component is in a scene; without it there is nothing to
    // refresh.
    if (const auto marks = Find<CheckUpgradeAvailability>()) marks->CheckUpgradeAllUsedEquipment();
}

// The first id of the list is the one in use.
std::string WithoutUsing(const std::string& list, const std::string& id, const std::string& fallback) {
    // Only the first entry is compared, and the owned ids after it stay as they are. With
    // "a5,a1,a5", id "a5" and fallback "a1", the result is "a1,a1,a5".
    std::vector<std::string> ids = Split(list);
    if (ids.front() == id) ids.front() = fallback;
    return Join(ids);
}

}  // namespace

void PlayerInfo::OnCreate() {
    // A second PlayerInfo gives way to the first and returns before it touches `instance` or
    // builds its dictionaries.
    if (instance.IsAlive()) {
        Destroy();
        return;
    }
    instance = this;
    // The dictionaries index the authored lists by id. If two entries share an id, the later one
    // wins.
    for (const Shared<EquipmentInfo>& info : equipmentInfos) eqDictionary[info->equipmentId] = info;
    for (const Shared<AvatarAndFrameData>& data : avatars) avatarDict[data->id] = data;
    for (const Shared<AvatarAndFrameData>& data : frames) frameDict[data->id] = data;
}

void PlayerInfo::SetCurrencyAdd(CurrencyType type, int useValue) { ChangeCurrency(type, useValue); }

// Widened to 64 bits before the sign is turned, because the lowest int has no positive counterpart
// in 32 bits.
void PlayerInfo::SetCurrencyUsed(CurrencyType type, int useValue) { ChangeCurrency(type, -std::int64_t{useValue}); }

// Adding and spending both end here, with spending as a negative change. A type other than Gems or
// Coin alters no counter but still saves.
void PlayerInfo::ChangeCurrency(CurrencyType type, std::int64_t change) {
    if (type == CurrencyType::Gems) playerGems = Counts::Add(playerGems, change);
    if (type == CurrencyType::Coin) {
        playerCoins = Counts::Add(playerCoins, change);
        // Done for coins and not for gems, and after the new total is in place, so that the marks
        // are worked out from it.
        RefreshUpgradeMarks();
    }
    Save();
}

// Coins come first, then gems; a reader of the text relies on that order.
std::string PlayerInfo::GetCurrency() const { return JoinNumbers(std::vector{playerCoins, playerGems}); }

// Adds `value` to the count rather than replacing it. Any index but SilverKey goes to the gold
// keys.
void PlayerInfo::SetKeys(GlobalEnum::GachaCurrencyType index, int value) {
    // A reference, so that the assignment below changes the member itself.
    int& keys = index == GlobalEnum::GachaCurrencyType::SilverKey ? silverKey : goldKey;
    keys = Counts::Add(keys, value);
    Save();
}

std::string PlayerInfo::GetKeys() const { return JoinNumbers(std::vector{silverKey, goldKey}); }

// All three counts change before the single refresh and save, so neither sees a half-applied
// reward.
void PlayerInfo::SetScollAdd(int wp, int arm, int acc) {
    weaponScroll = Counts::Add(weaponScroll, wp);
    armorScroll = Counts::Add(armorScroll, arm);
    accScroll = Counts::Add(accScroll, acc);
    RefreshUpgradeMarks();
    Save();
}

void PlayerInfo::AddSkillGem(int value) {
    skillGem = Counts::Add(skillGem, value);
    Save();
}

void PlayerInfo::AddPlayerRevivalToken(int value) {
    if (revivalToken <= kMostRevivalTokens) {
        revivalToken = Counts::Add(revivalToken, value);
    } else {
        // A spare token is paid out in coins: 2 tokens give 60,000. The product is taken in 64
        // bits, since 80,000 tokens would make 2.4 billion, more than an int holds.
        ChangeCurrency(CurrencyType::Coin, std::int64_t{value} * kCoinsPerSpareToken);
    }
    Save();
}

void PlayerInfo::UsePlayerRevivalToken(int value) {
    revivalToken = Counts::Add(revivalToken, -std::int64_t{value});
    Save();
}

std::vector<int> PlayerInfo::GetGemBonus() {
    // An empty text, such as an older record may hold, becomes eight zeros, one for each pack. The
    // member itself is filled, which is why this getter isn't const, but nothing is saved here.
    if (gemBonus.empty()) gemBonus = kEightZeros;
    return SplitInts(gemBonus);
}

std::string PlayerInfo::GetPlayerStatus() const {
    // SetPlayerStatus reads the values back in this same order, so the two must change together.
    return JoinNumbers(std::vector{playerBonusATK, playerBuffATK, playerBonusDEF, playerBonusHP, playerDebuffHP,
                                   playerModifierWeapon});
}

void PlayerInfo::SetPlayerStatus(std::string_view newStatus) {
    const std::vector<std::string> parts = Split(newStatus);
    // The text needs at least six parts, as `at` throws on a missing one. Essence isn't among them
    // and has its own setters.
    playerBonusATK = ParseFloat(parts.at(0));
    playerBuffATK = ParseFloat(parts.at(1));
    playerBonusDEF = ParseFloat(parts.at(2));
    playerBonusHP = ParseFloat(parts.at(3));
    playerDebuffHP = ParseFloat(parts.at(4));
    playerModifierWeapon = ParseFloat(parts.at(5));
    Save();
}

void PlayerInfo::SetPlayerEssence(float value) { Store(essence, Counts::AmountWithin(value)); }
void PlayerInfo::AddPlayerEssence(float value) { Store(essence, Counts::AddAmount(essence, value)); }
void PlayerInfo::SetEnergy(int newEnergy) { Store(playerEnergy, Counts::Within(newEnergy)); }
void PlayerInfo::AddEnergy(int value) { Store(playerEnergy, Counts::Add(playerEnergy, value)); }
void PlayerInfo::SetPity(std::string value) { Store(gachaPity, std::move(value)); }
void PlayerInfo::SetGemBonus(std::string newGemBonus) { Store(gemBonus, std::move(newGemBonus)); }
// AddExp later uses this index in charInfos.at, so it must be a valid position there.
void PlayerInfo::SetPlayerCharacter(int index) { Store(playerCharacter, index); }
void PlayerInfo::SetPlayerCharacterList(std::string names) { Store(playerCharacterLists, std::move(names)); }
void PlayerInfo::SavePlayerLevels(std::string playerLvls) { Store(playerLevel, std::move(playerLvls)); }
void PlayerInfo::SetPlayerEquipment(std::string text) { Store(playerEquipment, std::move(text)); }
void PlayerInfo::SetPlayerEquipmentList(std::string text) { Store(playerEquipmentLists, std::move(text)); }
void PlayerInfo::SaveTutorial(int tutorialNumber) { Store(tutorial, tutorialNumber); }
void PlayerInfo::SavePlayerNickname(std::string name) { Store(nickname, std::move(name)); }
void PlayerInfo::SavePlayerAvatar(std::string text) { Store(avatar, std::move(text)); }
void PlayerInfo::SavePlayerFrame(std::string text) { Store(frame, std::move(text)); }
void PlayerInfo::SaveAccountLevel(std::string account_level) { Store(acc_lvl, std::move(account_level)); }

// Appended at the end, so the avatar in use, which stands first, doesn't change: "a1,a1,a2" with
// "a3" becomes "a1,a1,a2,a3". An id already owned would be listed twice.
void PlayerInfo::GetNewAvatar(const std::string& avatarId) { SavePlayerAvatar(avatar + "," + avatarId); }

void PlayerInfo::GetNewFrame(const std::string& frameId) { SavePlayerFrame(frame + "," + frameId); }

// When the removed avatar is the one in use, "a1" takes its place.
void PlayerInfo::RemoveAvatar(const std::string& removedId) { SavePlayerAvatar(WithoutUsing(avatar, removedId, "a1")); }

void PlayerInfo::RemoveFrame(const std::string& removedId) { SavePlayerFrame(WithoutUsing(frame, removedId, "f1")); }

float PlayerInfo::ExpToPass(int accountLevel) { return AccountLevel::ExpToPass(accountLevel); }

// Parsed from acc_lvl at each call, so the text stays the one source of the level and no cached
// number can drift from it.
int PlayerInfo::GetAccountLevel() const { return AccountLevel::Parse(acc_lvl).level; }

float PlayerInfo::GetCurrentExp() const { return AccountLevel::Parse(acc_lvl).exp; }

void PlayerInfo::AddExp(float expValue) {
    AccountLevel account = AccountLevel::Parse(acc_lvl);
    // Kept because Add changes `account` in place, and the level-up test below needs the old
    // value.
    const int levelBefore = account.level;
    account.Add(expValue);
    // Stored before the pop-up and the listeners run, so that they find the new level in the
    // record.
    SaveAccountLevel(account.Text());

    // Throws if playerCharacter lies outside charInfos, though the experience has been stored by
    // then.
    const std::string name = charInfos.at(playerCharacter)->characterName;
    DebugLogger::Log("Character Name: " + name);
    // One pop-up covers several levels and names the last. From level 1 with no experience, 500
    // pays 102.4 and 345.6, so it shows level 3 once, with about 52 left over.
    if (account.level > levelBefore) PopUpController::Instance()->ShowLevelUp(account.level, name);
    // Raised at each call, even when only the experience moved or nothing was gained.
    Actions::ChangeAccountLevel();
    // The expedition manager may be absent from the open scenes, and its text is then left alone.
    if (const auto expedition = Find<ExpeditionManager>()) expedition->UpdateTextEarn();
}

int PlayerInfo::CheckRedirectParam() const { return Prefs::GetInt(paramToRedirect); }

void PlayerInfo::SetRedirectParam(int param) { Prefs::SetInt(paramToRedirect, param); }
