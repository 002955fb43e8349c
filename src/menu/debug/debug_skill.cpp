#include "menu/debug/debug_skill.h"

#include "engine/base/log.h"

REGISTER(DebugSkill)

void DebugSkill::OnCreate() {
    if (!instance) instance = this;
}

void DebugSkill::ChangeText() { NotBuiltYet("DebugSkill::ChangeText"); }
