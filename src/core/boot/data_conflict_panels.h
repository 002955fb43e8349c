// One side of the conflict screen, and one character's cell in it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// Declarations are enough for the Ref members here; the .cpp includes the full types because it
// calls them.
class Image;
class Label;

// Used twice by DataConflictManager, once for the server and once for the device. It keeps no copy
// of the record, only what its widgets show.
class DataConflictComparisonPanel : public Component {
public:
    Ref<Image> playerAvatar, stageIcon;
    Ref<Label> accountLevelText, usernameText, stageLevelText;
    Ref<Label> coinText;  // shows the gold keys
    Ref<Label> diamondText;
    // SetUpCharacter adds its cells to whatever this object already holds.
    Ref<Object> characterListParent;

    void SetUpPlayerProfile(Sprite avatar, int accLevel, const std::string& username);
    void SetUpCurrency(int coinCount, int diamondCount);
    void SetUpStage(int lastStage, Sprite icon);
    void SetUpCharacter(const std::vector<Ref<Object>>& cells);
    // 999, 1.5K, 150K, 2.5M.
    static std::string SetNumber(int number);

    DESCRIBE(DataConflictComparisonPanel, Component,
             FIELDS(playerAvatar, stageIcon, accountLevelText, usernameText, stageLevelText, coinText, diamondText,
                    characterListParent))
};

// DataConflictManager instantiates one for each character whose level is above 0 and that has an
// icon.
class DataConflictCharacterPanel : public Component {
public:
    Ref<Image> characterIcon;
    Ref<Label> characterLevel;

    void SetCharacterPanel(Sprite icon, int level);

    DESCRIBE(DataConflictCharacterPanel, Component, FIELDS(characterIcon, characterLevel))
};
