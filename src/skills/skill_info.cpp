/*
 * Chooses the icon and name for a rank; without an evolved icon, even an evolved skill keeps its
 * plain one.
 */
#include "skills/skill_info.h"

Sprite SkillInfo::IconAt(int rank) const {
    return SkillRules::IsEvolved(rank) && Evolution().newEvoIcon ? Evolution().newEvoIcon : skillIcon;
}

const std::string& SkillInfo::NameAt(int rank) const {
    return SkillRules::IsEvolved(rank) && IsWeapon() ? skillNameEvo : skillName;
}
