// The playable characters and their costumes. They are written in assets/data/equipment.
// A character is known everywhere by its index in `equipment/characters/*`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/global_enum.h"
#include "engine/motion/animation.h"
#include "engine/scene/object.h"
#include "equipment/characters/unique_char_skill.h"

struct CostumeVfx {
    Vec3 vfxLocalPos;  // the anchored position on a menu's display
    Ref<Object> costumeVfxObj;

    DESCRIBE_RECORD(CostumeVfx, FIELDS(vfxLocalPos, costumeVfxObj))
};

struct CostumeInfo {
    std::string costumeId;  // the character's two letters and two digits: "PV00"
    std::string costumeName;
    GlobalEnum::CostumeRarity costumeRarity{};
    GlobalEnum::CurrencyType costumeCurrency{};  // prices are charged in gems, whatever this says
    int costumePrice = 0;
    int costumeDiscount = 0;               // percent
    Shared<AnimationSet> costumeAnimator;  // for an object with a SpriteRenderer or an Image
    std::vector<CostumeVfx> vfxInfos;      // in a run; only the first is shown
    std::vector<CostumeVfx> vfxforUi;

    DESCRIBE_RECORD(CostumeInfo, FIELDS(costumeId, costumeName, costumeRarity, costumeCurrency, costumePrice,
                                        costumeDiscount, costumeAnimator, vfxInfos, vfxforUi))
};

struct CharacterInfo {
    std::string characterName;
    int characterBaseHP = 0, characterBaseATK = 0, characterBaseDEF = 0;
    int characterCritRate = 0, characterCritDMG = 0;  // percent
    float characterMoveSpeed = 0;
    std::string charSound;
    Sprite characterImage;
    Shared<AnimationSet> characterAnimator;
    // The first is the base costume, whose price and discount are those of the character.
    std::vector<Shared<CostumeInfo>> characterCostumes;
    Ref<UniqueCharSkillData> uniqueCharSkillActive, uniqueCharSkillPassive;  // either may be empty
    Vec2 characterCollider{0.65f, 0.6451848f};

    int AttackAt(int level) const { return characterBaseATK + 20 * (level - 1); }
    int DefenseAt(int level) const { return characterBaseDEF + 20 * (level - 1); }
    int HpAt(int level) const { return characterBaseHP + 100 * (level - 1); }

    // Empty when this character has no such costume.
    Shared<CostumeInfo> FindCostume(std::string_view costumeId) const;
    // The costume that the preference names: the base costume when there is no such preference, and empty when it
    // names none of this character's.
    Shared<CostumeInfo> WornCostume(std::string_view saveKey) const;

    DESCRIBE_RECORD(CharacterInfo,
                    FIELDS(characterName, characterBaseHP, characterBaseATK, characterBaseDEF, characterCritRate,
                           characterCritDMG, characterMoveSpeed, charSound, characterImage, characterAnimator,
                           characterCostumes, uniqueCharSkillActive, uniqueCharSkillPassive, characterCollider))
};

// By character: the preferences that hold the code of the costume worn. The default of every such list of keys.
std::vector<std::string> CostumeSaveKeys();

// The index of the character whose costume this is, by the code's two letters; 0 for letters that name none.
int CharacterOfCostume(std::string_view costumeId);
