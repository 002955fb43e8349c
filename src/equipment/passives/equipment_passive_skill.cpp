/*
 * Registers the base class of the passives, whose apply and remove are pure virtual.
 */
#include "equipment/passives/equipment_passive_skill.h"

REGISTER(EquipmentPassiveSkill)
