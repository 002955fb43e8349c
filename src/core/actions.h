// Signals between features that do not know each other.
//
//     Actions::AddHpModifier.Add(this, &PlayerDetail::SetHpBonusModifier);
//     Actions::AddHpModifier(0.1f);
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/event.h"

class Actions {
public:
    // A bonus is raised with +v when it begins and with -v when it ends, so listeners keep a running total.
    static inline Event<float> AddAttackModifier;
    static inline Event<float> AddDefenseModifier;
    static inline Event<float> AddHpModifier;
    static inline Event<float> AddMovementSpeedBonus;
    static inline Event<float> AddCriticalRate;
    static inline Event<float> AddCriticalDamage;
    static inline Event<float> AddWeaponCdBonus;
    static inline Event<float> AddAspdBonus;
    static inline Event<float> AddSkillDurationBonus;
    static inline Event<float> AddSkillCdBonus;
    static inline Event<float> AddKnockBackBonus;

    static inline Event<> SetupStageViewOnMainMenu;

    // For the profile banner.
    static inline Event<Sprite> ChangeAvatar;
    static inline Event<Sprite> ChangeFrame;
    static inline Event<std::string> ChangeNickname;
    static inline Event<> ChangeAccountLevel;

    static inline Event<> SetupMission;
    static inline Event<> SetupArchievement;
    static inline Event<> SetupNotifTabMenuPanel;
};
