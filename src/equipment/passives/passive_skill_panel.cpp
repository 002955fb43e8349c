/*
 * Fills one passive's line and tints its icon and text by lock state.
 */
#include "equipment/passives/passive_skill_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

REGISTER(PassiveSkillPanel)

void PassiveSkillPanel::SetPassiveDescription(std::string desc) {
    passiveDesc->SetText(std::move(desc));
    // The label's height follows its new text only after the layout pass, so the size is read
    // afterwards.
    Layout::Rebuild(passiveDesc->object);
    object->SetSize({object->Size().x, passiveDesc->object->Size().y});
}

void PassiveSkillPanel::ShowLock(bool locked) {
    rarityIcon->color = passiveDesc->color = locked ? lockedColor : unlockedColor;
    lockObject->SetActive(locked);
}
