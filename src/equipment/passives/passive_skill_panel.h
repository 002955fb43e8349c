// One line of the level-up dialog: what one of the item's passives does, and whether its rarity unlocks it.
#pragma once

#include <string>

#include "engine/scene/object.h"

class Image;
class Label;

class PassiveSkillPanel : public Component {
public:
    Ref<Image> rarityIcon;
    Ref<Object> lockObject;
    Ref<Label> passiveDesc;  // fits its own height to its text
    Color lockedColor, unlockedColor;

    // The line becomes as high as the text.
    void SetPassiveDescription(std::string desc);
    void SetToLocked() { ShowLock(true); }
    void SetToUnlock() { ShowLock(false); }

    DESCRIBE(PassiveSkillPanel, Component, FIELDS(rarityIcon, lockObject, passiveDesc, lockedColor, unlockedColor))

private:
    void ShowLock(bool locked);
};
