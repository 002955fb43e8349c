/*
 * Defines methods of the chest panel, the skill offers and the skill manager that do no more than
 * pass their own name to NotBuiltYet. They read none of their arguments and touch no member, so
 * what a call does is decided by NotBuiltYet alone. SlotLimit differs in that it returns a real
 * result.
 */
#include "engine/base/log.h"
#include "skills/chest/panel_chest_new.h"
#include "skills/offers/skill_level_up.h"
#include "skills/skill_manager.h"
#include "skills/spawners/skill_data.h"

REGISTER(PanelChestNew)
REGISTER(SkillLevelUp)
REGISTER(SkillManager)
REGISTER(SkillData)

void PanelChestNew::SetChestType(Shared<PickableInfo>) { NotBuiltYet("PanelChestNew::SetChestType"); }
// The name is spelled out by hand here and below, so renaming a method means changing its string
// too.
void PanelChestNew::AddItemCoin(Shared<PickableInfo>) { NotBuiltYet("PanelChestNew::AddItemCoin"); }
void PanelChestNew::AddItemPowerUp(const std::string&, const std::string&, int) {
    NotBuiltYet("PanelChestNew::AddItemPowerUp");
}
void PanelChestNew::AddItemFood(const std::string&, const std::string&, int, float) {
    NotBuiltYet("PanelChestNew::AddItemFood");
}
void SkillLevelUp::SetBuffDebuffWp(const ChallengeModeEffectData&) { NotBuiltYet("SkillLevelUp::SetBuffDebuffWp"); }
void SkillLevelUp::SetBuffDebuffActive(const ChallengeModeEffectData&) {
    NotBuiltYet("SkillLevelUp::SetBuffDebuffActive");
}
void SkillLevelUp::SetBuffDebuffPassive(const ChallengeModeEffectData&) {
    NotBuiltYet("SkillLevelUp::SetBuffDebuffPassive");
}
void SkillLevelUp::CheckPlayerWeapon() { NotBuiltYet("SkillLevelUp::CheckPlayerWeapon"); }
void SkillLevelUp::SkillEnable() { NotBuiltYet("SkillLevelUp::SkillEnable"); }
void SkillLevelUp::SkillDisable() { NotBuiltYet("SkillLevelUp::SkillDisable"); }
void SkillLevelUp::OpenChest() { NotBuiltYet("SkillLevelUp::OpenChest"); }
// The SkillInfo is not passed on, so the report tells which method was called but not for which
// skill.
void SkillManager::AddingPlayerSkill(Shared<SkillInfo>) { NotBuiltYet("SkillManager::AddingPlayerSkill"); }
void SkillManager::EvolvingPlayerSkill(Shared<SkillInfo>, GlobalEnum::Evolver) {
    NotBuiltYet("SkillManager::EvolvingPlayerSkill");
}
void SkillManager::AddPlayerSkillTrial(Shared<SkillInfo>) { NotBuiltYet("SkillManager::AddPlayerSkillTrial"); }
void SkillManager::SetSkillResume(Shared<SkillSlot>) { NotBuiltYet("SkillManager::SetSkillResume"); }
void SkillManager::LevelUpWeapon(int, Shared<SkillInfo>) { NotBuiltYet("SkillManager::LevelUpWeapon"); }
void SkillManager::EnableSkill(Shared<SkillInfo>) { NotBuiltYet("SkillManager::EnableSkill"); }
void SkillManager::EnablePassive() { NotBuiltYet("SkillManager::EnablePassive"); }
void SkillManager::UpdateSkillDmgCount(Shared<SkillInfo>, float) { NotBuiltYet("SkillManager::UpdateSkillDmgCount"); }
// The type is ignored: each type of skill gets the same limit, and a limit that differs by type
// would have to be chosen here.
int SkillLevelUp::SlotLimit(SkillType) const { return SkillRules::kSlotsPerType; }
