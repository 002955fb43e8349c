/*
 * Registers the skill types; each Activate writes one line to the log, an error for USDash, and
 * leaves effectAmount unapplied.
 */
#include "equipment/characters/unique_char_skill.h"

#include "engine/base/log.h"
#include "engine/text/numbers.h"

REGISTER(UniqueCharSkillData)
REGISTER(PassiveSkill)
REGISTER(USHeal)
REGISTER(USDash)

void PassiveSkill::Activate() { Log::Info(skillName + " is always active (passive)!"); }

void USHeal::Activate() { Log::Info("Healing for " + ToText(effectAmount) + " HP."); }

void USDash::Activate() { Log::Error("USDash.Activate is not implemented."); }
