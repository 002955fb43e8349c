// Opening the screen, and choosing, unlocking and levelling characters.
#include "equipment/characters/character_select_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "core/scene_names.h"
#include "engine/base/counts.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_cards.h"
#include "equipment/characters/character_display.h"
#include "equipment/level_costs.h"
#include "equipment/tutorial_cues.h"
#include "menu/hub/main_menu_manager.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "run/hero/player_status.h"

REGISTER(CharacterSelectManager)

using GlobalEnum::CurrencyType;
using GlobalEnum::MissionTaskTypes;

namespace {

constexpr int kLevelsPerIcon = 25;
// Ten ticks 0.05 seconds apart: the sound lasts half a second.
constexpr int kCountingTicks = 10;
constexpr float kTickInterval = 0.05f;  // seconds

// Attack, defence, HP: ShowBuyChar fills its labels by this order, so a change here moves the
// numbers under other captions.
StatValues StatsAt(const CharacterInfo& character, int level) {
    return {character.AttackAt(level), character.DefenseAt(level), character.HpAt(level)};
}

Routine PlayCountingSound() {
    for (int tick = 0; tick < kCountingTicks; ++tick) {
        PlayEffect("PickEXP");
        co_await Seconds(kTickInterval);
    }
}

Routine ResumeLesson() {
    co_await Seconds(kLessonDelay);
    TutorialManager::Instance()->TutorialCharacter(CharacterCue::kShowCharacter);
}

}  // namespace

// The bounds are inclusive from below: account levels 1 to 9 give 20, 10 to 19 give 40, 20 to 34
// give 60, 35 to 49 give 80, and 50 or more give 100. A level below 1 also gives 100.
int CharacterSelectManager::LevelCap(int accountLevel) {
    if (accountLevel < 1 || accountLevel >= 50) return 100;
    if (accountLevel >= 35) return 80;
    if (accountLevel >= 20) return 60;
    return accountLevel >= 10 ? 40 : 20;
}

std::string CharacterSelectManager::SetNumber(int number) { return RewardAmountText(number); }

// ---- Opening and closing

void CharacterSelectManager::OnStart() {
    playerStatus = Find<PlayerStatus>();
    ShowBalances();
    // The levels have to be loaded before the cards are made, since CreateCards reads them to lock
    // a card, and the cards have to exist before ShowSelectedCharacter marks one.
    LoadLevels();
    playerStatus->SetBaseStat();
    currentSelectedCharacter = PlayerInfo::instance->playerCharacter;
    CreateCards();
    ShowSelectedCharacter();
    if (IsCharacterLesson()) Start(ResumeLesson());
    // Comes last because it may go through SelectCharacter, which needs the levels, the cards and
    // playerStatus.
    FollowShopRedirect();
}

void CharacterSelectManager::LoadLevels() {
    max_level = LevelCap(PlayerInfo::instance->GetAccountLevel());
    characterLevels = SplitInts(PlayerInfo::instance->playerLevel);
    // A record with fewer levels than there are characters is filled up with 0, which leaves the
    // added characters locked. A longer one keeps its extra entries.
    if (characterLevels.size() < characterInfos.size()) characterLevels.resize(characterInfos.size());
    // Lowers a level above the cap for good, since the result is saved at once: with account level
    // 12 the cap is 40, and a stored 45 becomes 40.
    for (int& level : characterLevels) level = std::min(level, max_level);
    SaveLevels();
}

void CharacterSelectManager::SaveLevels() { PlayerInfo::instance->SavePlayerLevels(JoinNumbers(characterLevels)); }

void CharacterSelectManager::CreateCards() {
    for (int index = 0; index < std::ssize(characterInfos); ++index) {
        // Cards are added in index order, so a card's place in characterCards is its character's
        // index.
        const Ref<CharacterCard> card = Instantiate(cardPrefab, cardParent);
        card->SetCard(index, characterInfos[index]->characterImage, characterInfos[index]->characterName, this);
        if (characterLevels[index] == 0) card->SetCardToLock();
        characterCards.push_back(card);
    }
}

void CharacterSelectManager::FollowShopRedirect() {
    PlayerInfo& record = *PlayerInfo::instance;
    if (record.CheckRedirectParam() != 1) return;
    // The request is cleared before it is followed, so that it works once and not again at the
    // next opening. If the character is locked, SelectCharacter opens its offer instead.
    record.SetRedirectParam(0);
    SelectCharacter(record.redirectToCharIndex);
}

void CharacterSelectManager::CloseCharacterSelectScene() {
    if (IsCharacterLesson()) TutorialManager::Instance()->TutorialCharacter(CharacterCue::kScreenClosed);
    Scenes::Load(SceneName::equipment);
    Scenes::Close(SceneName::character);
}

// ---- The display

void CharacterSelectManager::ShowBalances() {
    const PlayerInfo& record = *PlayerInfo::instance;
    essenceText->SetText(SetNumber(static_cast<int>(record.essence)));
    coinText->SetText(SetNumber(record.playerCoins));
    diamondText->SetText(SetNumber(record.playerGems));
    // The main menu may not be loaded; its bar is refreshed only when it is found.
    if (const auto menu = Find<MainMenuManager>()) menu->UpdateInventoryBar();
}

void CharacterSelectManager::ShowSelectedCharacter() {
    // Unselects every card instead of remembering the last one, so it also works for the first
    // display, when no card has been marked yet.
    for (const Ref<CharacterCard>& card : characterCards) card->SetCardToUnselect();
    characterCards.at(currentSelectedCharacter)->SetCardToSelected();
    characterImage->sprite = SelectedCharacter().characterImage;
    ShowWornCostume(*characterAnimator, SelectedCharacter(), costumeSaveKey.at(currentSelectedCharacter));
    nameText->SetText(ToUpper(SelectedCharacter().characterName));
    SetCharacterDisplay();
    SetCharacterStatDisplay();
}

void CharacterSelectManager::SetCharacterDisplay() {
    const int level = SelectedLevel();
    // The cost belongs to the level being left: at level 5 this is the price of going to 6.
    // PayForLevel must be given the same level, or the player pays something other than what was
    // shown.
    const LevelCost cost = CharacterLevelCost(level);
    levelText->SetText(fmt::format("{}/{}", level, max_level));
    coinCostText->SetText(SetNumber(cost.coins));
    essenceCostText->SetText(SetNumber(cost.material));
    SetLevelIcon();
    // The balance is tested here, through the state of the button; LevelUpCharacter itself tests
    // only the cap. Whatever changes the balance or the level therefore has to call this method
    // again.
    levelUpButton->interactable = level < max_level && CanPayForCharacterLevel(*PlayerInfo::instance, level);
    levelUpIcon->SetActive(levelUpButton->interactable);
}

void CharacterSelectManager::SetLevelIcon() {
    // Levels 1 to 25 give icon 0, 26 to 50 give icon 1, and 100 gives 99 / 25 = 3. Subtracting 1
    // keeps level 25 in the first group.
    const int index = (SelectedLevel() - 1) / kLevelsPerIcon;
    if (index < 0 || index >= std::ssize(levelIcons)) {
        // The icon shown before stays in place.
        return DebugLogger::Error("Level out of bounds or no sprite available for the level!");
    }
    levelIcon->sprite = levelIcons[index];
}

void CharacterSelectManager::SetCharacterStatDisplay() {
    // Ends a count that is still running, so that two do not write to the same labels. It stops
    // every routine of this component, so anything that should play alongside the count must be
    // started after this call.
    StopAllRoutines();
    // Counts from the stats of the level below up to the present ones, on a mere selection too: at
    // level 5 the attack runs from base + 60 to base + 80.
    counters.Restart(*this, statTexts, StatsAt(SelectedCharacter(), SelectedLevel() - 1),
                     StatsAt(SelectedCharacter(), SelectedLevel()), duration);
}

// ---- Choosing and unlocking

void CharacterSelectManager::SelectCharacter(int index) {
    if (index == currentSelectedCharacter) return DebugLogger::Log("Index yang dipilih sama");
    // Returns before anything is changed: the old character stays selected while the offer is
    // open.
    if (characterLevels.at(index) == 0) return ShowBuyChar(index);

    currentSelectedCharacter = index;
    PlayerInfo::instance->SetPlayerCharacter(index);
    // Reads currentSelectedCharacter, so the index has to be set first.
    HandOverToHero();
    ShowSelectedCharacter();
    PlayEffect(SelectedCharacter().charSound);
    if (const auto menu = Find<MainMenuManager>()) menu->UpdateCharacterHeadIcon();
}

void CharacterSelectManager::HandOverToHero() {
    // The record's charInfos is indexed with the same number as characterInfos here, so both lists
    // must keep the same order.
    playerStatus->ChangeCharacter(PlayerInfo::instance->charInfos.at(currentSelectedCharacter));
    playerStatus->GetUsedCharacterCostume();
    playerStatus->SetBaseStat();
    // Started on the hero's component, not on this one, so the StopAllRoutines in
    // ShowSelectedCharacter does not cut it short.
    playerStatus->Start(playerStatus->UpdateWeapon());
}

void CharacterSelectManager::ShowBuyChar(int index) {
    const CharacterInfo& character = *characterInfos.at(index);
    buyCharTitle->SetText("Unlock " + character.characterName);
    buyCharImage->sprite = character.characterImage;
    buyCharAnimator->animations = character.characterAnimator;
    // Level 1 adds nothing to the base values. buyCharStats needs a label for each value, or `at`
    // throws.
    for (int stat = 0; const int value : StatsAt(character, 1)) buyCharStats.at(stat++)->SetText(value);

    const CostumeInfo& offer = *character.characterCostumes.at(0);
    // Integer division rounds the discount down: 99 gems at 10 percent take off 9 and cost 90.
    const int price = offer.costumePrice - offer.costumePrice * offer.costumeDiscount / 100;
    const bool showDiscount = offer.costumeDiscount > 0 && !PlayerInfo::instance->onOffline;
    buyCharPrice->SetText(SetNumber(price));
    discountFlag->SetActive(showDiscount);
    discountText->SetText(fmt::format("-{}%", offer.costumeDiscount));
    fullPriceText->object->SetActive(showDiscount);
    fullPriceText->SetText(SetNumber(offer.costumePrice));

    buyCharButton->interactable = PlayerInfo::instance->playerGems >= price;
    // One button serves every locked character. Without clearing it, a click would also run the
    // purchases bound by offers opened earlier, each with its own index and price.
    buyCharButton->clicked.Clear();
    buyCharButton->clicked.Add(this, [this, index, price] { BuyChar(index, price); });
    buyCharPopUp->SetActive(true);
}

void CharacterSelectManager::BuyChar(int index, int price) {
    const CharacterInfo& character = *characterInfos.at(index);
    // Level 1 marks the character as owned. It must be set before SelectCharacter below, which
    // would otherwise open the offer again.
    characterLevels.at(index) = 1;
    SaveLevels();
    PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, price);
    buyCharPopUp->SetActive(false);
    PopUpController::Instance()->ShowBuyChar(character.characterName, character.charSound);
    ShowBalances();
    SelectCharacter(index);
}

// ---- Levelling

void CharacterSelectManager::LevelUpCharacter() {
    const int level = SelectedLevel();
    if (level >= max_level) return DebugLogger::Log("Player already in Maximum Level");
    characterLevels.at(currentSelectedCharacter) = level + 1;
    SaveLevels();
    // Takes the level from before the increase, since that is the one whose cost was displayed.
    PayForLevel(level);
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::UpCharacter, 1);
    playerStatus->SetBaseStat();

    ShowBalances();
    SetCharacterDisplay();
    SetCharacterStatDisplay();
    // Has to follow SetCharacterStatDisplay, whose StopAllRoutines would silence it at once. For
    // the same reason a quick second level-up restarts the sound instead of doubling it.
    Start(PlayCountingSound());
    PlayEffect(SelectedCharacter().charSound);
    Celebrate(*characterAnimator);
    levelUpGlow->object->SetActive(true);
    levelUpGlow->Play();

    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::UpCharacter, 1);
    if (IsCharacterLesson()) TutorialManager::Instance()->TutorialCharacter(CharacterCue::kLevelledUp);
}

void CharacterSelectManager::PayForLevel(int level) {
    PlayerInfo& record = *PlayerInfo::instance;
    const LevelCost cost = CharacterLevelCost(level);
    // Essence is stored as a float but spent in whole units, hence the conversion to a count and
    // back.
    record.SetPlayerEssence(static_cast<float>(Counts::Add(Counts::FromAmount(record.essence), -cost.material)));
    record.SetCurrencyUsed(CurrencyType::Coin, cost.coins);
    // Only the coins count towards spending missions; the essence is not reported.
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Spend, CurrencyType::Coin, cost.coins);
}
