/*
 * Shows a reward card and credits its reward to PlayerInfo. The setup methods pick sprites by the
 * enums' numbers, and both they and the counter write the label through Counted and ShowAmount, so
 * an amount reads the same whether it is set or counted up. Credit chooses the PlayerInfo call by
 * kind and needs no card. DoubleReward credits at once and leaves only the label to the routine.
 */
#include "core/rewards/reward_object.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "engine/base/clock.h"
#include "engine/base/counts.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_player.h"
#include "menu/tutorial/tutorial_manager.h"

REGISTER(RewardObject)

std::optional<GlobalEnum::RewardTypes> CurrencyKindOf(RewardType type) {
    using GlobalEnum::RewardTypes;
    // The two enums name the same things differently, as with Gems and DIAMOND, so each pair is
    // written out rather than cast from one number to the other.
    switch (type) {
        case RewardType::Coins: return RewardTypes::COIN;
        case RewardType::Gems: return RewardTypes::DIAMOND;
        case RewardType::SilverKey: return RewardTypes::SILVERKEY;
        case RewardType::GoldKey: return RewardTypes::GOLDKEY;
        case RewardType::Energy: return RewardTypes::ENERGY;
        case RewardType::Essense: return RewardTypes::ESSENCE;
        case RewardType::WeaponScroll: return RewardTypes::WEAPONSCROLL;
        case RewardType::ArmorScroll: return RewardTypes::ARMORSCROLL;
        case RewardType::AccScroll: return RewardTypes::ACCESSORIESSCROLL;
        default: return std::nullopt;
    }
}

namespace {

void GiveTutorialWeapon() {
    constexpr int kFirstRunTutorial = 1;
    if (TutorialManager::Instance()->tutorialIndex != kFirstRunTutorial) return;
    PlayerInfo::instance->AddnewEquipment(EquipmentPlayer::Granted(EquipmentPlayer::kStarterWeaponId, 1));
}

// Halves go to the even neighbour.
int Nearest(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

void RewardObject::SetupRewardData() {
    SetupRewardData2();
    // The index is checked: a list with fewer sprites than there are rarities throws
    // std::out_of_range instead of being read past its end.
    bgImage->sprite = bgSprite.at(static_cast<int>(rarityReward));
}

void RewardObject::SetupRewardData2() {
    ShowAmount(Counted(rewardAmount));
    rewardImage->sprite = rewardSprite.at(static_cast<int>(rewardType));
}

void RewardObject::Credit(RewardType type, float rewardAmount) {
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    // The parameter hides the member of the same name, which a static method could not read
    // anyway.
    const int amount = Counts::FromAmount(rewardAmount);
    switch (type) {
        case RewardType::Coins: return record->SetCurrencyAdd(GlobalEnum::CurrencyType::Coin, amount);
        case RewardType::Gems: return record->SetCurrencyAdd(GlobalEnum::CurrencyType::Gems, amount);
        case RewardType::SilverKey: return record->SetKeys(GlobalEnum::GachaCurrencyType::SilverKey, amount);
        case RewardType::GoldKey: return record->SetKeys(GlobalEnum::GachaCurrencyType::GoldKey, amount);
        case RewardType::Energy: return record->AddEnergy(amount);
        // Essence gets the float as it came, while the other amounts go through the whole number
        // above.
        case RewardType::Essense: return record->AddPlayerEssence(rewardAmount);
        case RewardType::WeaponScroll: return record->SetScollAdd(amount, 0, 0);
        case RewardType::ArmorScroll: return record->SetScollAdd(0, amount, 0);
        case RewardType::AccScroll: return record->SetScollAdd(0, 0, amount);
        case RewardType::Equipment: return GiveTutorialWeapon();
        default: return;
    }
}

void RewardObject::DoubleReward() {
    constexpr float kCountTime = 3;  // seconds
    // Only the label doubles; rewardAmount keeps its value, so the credit below adds the single
    // amount. With 50 on the card, already credited once by GetReward, the label ends at 100 and
    // so does the sum of both credits.
    Start(AnimateCounter(rewardAmount, 2 * rewardAmount, kCountTime));
    GetReward();
}

Routine RewardObject::AnimateCounter(float start, float end, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        PlayEffect("PickCoin");
        // Counting from 50 to 100 over 3 seconds, the label stands at 75 after 1.5 seconds.
        ShowAmount(Counted(std::lerp(start, end, elapsed / duration)));
        co_await NextFrame();
    }
    // The loop ends without showing the last value, since elapsed / duration stays below 1 inside
    // it. Writing it here also covers a duration of 0, for which the loop does not run.
    ShowAmount(Counted(end));
}

// The account's experience, a small number beside a picture that no other reward has, says what it is.
void RewardObject::ShowAmount(const std::string& amount) {
    amountText->SetText(rewardType == RewardType::Exp ? amount + " XP" : amount);
}

// Experience comes in tenths.
std::string RewardObject::Counted(float amount) const {
    // An amount of 2.5 reads "2.5" for experience but "2" for other kinds, and 3.5 of those reads
    // "4".
    return rewardType == RewardType::Exp ? FormatNumber(amount, "0.#") : RewardAmountText(Nearest(amount));
}
