// The scene "Character": choosing, levelling, unlocking and dressing the playable characters.
//
// Every change goes straight into the player's record and to the live hero of "_Essential".
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "equipment/characters/character_info.h"
#include "equipment/stat_counters.h"

class Animator;
class Button;
class CharacterCard;
class CostumeCard;
class Image;
class Particles;
class PlayerStatus;

// The selected character's index ties the parts together: characterInfos, costumeSaveKey,
// characterLevels and characterCards are all read with it, so they must keep one order. Levels and
// characters are handled in one source file and the costume panel in another, and both work on the
// state below.
class CharacterSelectManager : public Component {
public:
    // ---- Characters

    // Offers a locked one for sale.
    void SelectCharacter(int index);
    // Raises the selected character by one level and charges for it; at max_level it does nothing
    // but log.
    void LevelUpCharacter();
    void ShowBuyChar(int index);
    // `price` is the amount after the discount, as ShowBuyChar worked it out and bound it to the
    // button. Ends by selecting the new character.
    void BuyChar(int index, int price);
    void CloseCharacterSelectScene();

    static int LevelCap(int accountLevel);
    static std::string SetNumber(int number);

    // ---- Costumes, by their place in the selected character's list

    void OpenCostumePanel();
    // Puts the costume on the figure and the live hero and saves the choice at once; there is no
    // separate confirmation.
    void ChangeCostume(int costumeIndex);
    // Asks first. Buying does not put it on.
    void BuyCostume(int costumeIndex);
    // Buys what the last BuyCostume call remembered in upcomingBoughtCostumeIndex, so that call
    // has to come first.
    void ConfirmBuyCostume();
    Sprite GetCostumeRarityBanner(int rarity) const;

    // ---- Set in the scene

    std::vector<Shared<CharacterInfo>> characterInfos;
    // By character index. It needs a key for each character, as a missing one makes `at` throw
    // when that character is shown.
    std::vector<std::string> costumeSaveKey = CostumeSaveKeys();
    Ref<Label> essenceText, coinText, diamondText;
    Ref<CharacterCard> cardPrefab;
    Ref<Object> cardParent;

    Ref<Image> characterImage, levelIcon;
    Ref<Animator> characterAnimator;
    Ref<Label> nameText, levelText, coinCostText, essenceCostText;
    std::vector<Ref<Label>> statTexts;
    std::vector<Sprite> levelIcons;  // one for every 25 levels
    float duration = 1.25f;          // seconds that the stats count up
    Ref<Button> levelUpButton;
    Ref<Object> levelUpIcon;
    Ref<Particles> levelUpGlow;

    Ref<Object> buyCharPopUp, discountFlag;
    Ref<Image> buyCharImage;
    // Plays the character's own characterAnimator, not that of a costume.
    Ref<Animator> buyCharAnimator;
    Ref<Label> buyCharTitle, buyCharPrice, discountText, fullPriceText;
    // Attack, defence, HP, in that order.
    std::vector<Ref<Label>> buyCharStats;
    Ref<Button> buyCharButton;

    Ref<Object> costumePanel, costumeCardParent;
    Ref<CostumeCard> costumeCardPrefab;
    std::vector<Sprite> rarityBanner;  // by GlobalEnum::CostumeRarity
    Ref<Animator> previewAnimator;
    Ref<Image> previewBanner;
    Ref<Label> previewRarity, previewName;

    // boughtTapToClose stays hidden for the first moments after a purchase.
    Ref<Object> confirmCostumePanel, boughtPanel, boughtTapToClose;
    Ref<Animator> confirmAnimator, boughtAnimator;
    Ref<Label> confirmName, confirmPrice;

    // ---- State

    std::vector<int> characterLevels;  // 0 is not owned
    // Filled once, by CreateCards; the place is the character's index.
    std::vector<Ref<CharacterCard>> characterCards;
    int currentSelectedCharacter = 0;
    // Worked out from the account level in LoadLevels, when the screen starts, and not again while
    // it is open.
    int max_level = 0;
    std::vector<Ref<CostumeCard>> costumeCards;  // reused for every character
    // A place in the selected character's costume list. It is renewed when the panel opens, so
    // after a change of character it is out of date until then. kNoCostume means that the saved id
    // names none of that character's costumes.
    int currentSelectedCostumeIndex = kNoCostume;
    int upcomingBoughtCostumeIndex = 0;

    DESCRIBE(CharacterSelectManager, Component,
             FIELDS(characterInfos, costumeSaveKey, essenceText, coinText, diamondText, cardPrefab, cardParent),
             FIELDS(characterImage, levelIcon, characterAnimator, nameText, levelText, coinCostText, essenceCostText,
                    statTexts, levelIcons, duration, levelUpButton, levelUpIcon, levelUpGlow),
             FIELDS(buyCharPopUp, discountFlag, buyCharImage, buyCharAnimator, buyCharTitle, buyCharPrice, discountText,
                    fullPriceText, buyCharStats, buyCharButton),
             FIELDS(costumePanel, costumeCardParent, costumeCardPrefab, rarityBanner, previewAnimator, previewBanner,
                    previewRarity, previewName, confirmCostumePanel, boughtPanel, boughtTapToClose, confirmAnimator,
                    boughtAnimator, confirmName, confirmPrice),
             STATE(characterLevels, currentSelectedCharacter, max_level, currentSelectedCostumeIndex),
             ACTIONS(SelectCharacter, LevelUpCharacter, CloseCharacterSelectScene, OpenCostumePanel, ConfirmBuyCostume))

private:
    // No list has this index, so test for it before using the value with `at`.
    static constexpr int kNoCostume = -1;

    void OnStart() override;

    // character_select_manager.cpp
    void LoadLevels();
    // Writes the whole list as one text. Call it after each change to characterLevels, or the
    // change is lost with the screen.
    void SaveLevels();
    void CreateCards();
    void ShowBalances();
    void ShowSelectedCharacter();
    void SetCharacterDisplay();
    void SetLevelIcon();
    void SetCharacterStatDisplay();
    void HandOverToHero();
    void PayForLevel(int level);
    void FollowShopRedirect();

    // character_select_manager_costumes.cpp
    void FillCostumeCard(int index);
    void EnableAffordableCostumes();
    void SelectWornCostume();
    void ShowPreview(const CostumeInfo& costume);

    // These three use `at`, so an index outside its list throws instead of reading past the end.
    const CharacterInfo& SelectedCharacter() const { return *characterInfos.at(currentSelectedCharacter); }
    int SelectedLevel() const { return characterLevels.at(currentSelectedCharacter); }
    Shared<CostumeInfo> CostumeAt(int index) const { return SelectedCharacter().characterCostumes.at(index); }

    // Looked up in OnStart; not to be used earlier.
    Ref<PlayerStatus> playerStatus;
    StatCounters counters;
};
