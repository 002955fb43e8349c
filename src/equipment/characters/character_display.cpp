/*
 * Dresses a figure in a costume, with its animations and effects, and plays its celebration.
 */
#include "equipment/characters/character_display.h"

#include "engine/motion/animator.h"
#include "equipment/characters/character_info.h"

void ShowCostume(Animator& figure, const CostumeInfo& costume) {
    figure.animations = costume.costumeAnimator;
    // Clears the last costume's effects, and with them anything else placed under the figure.
    figure.object->DestroyChildren();
    for (const CostumeVfx& effect : costume.vfxforUi) {
        Instantiate(effect.costumeVfxObj, figure.object)->SetAnchoredPosition(effect.vfxLocalPos.XY());
    }
}

void ShowWornCostume(Animator& figure, const CharacterInfo& character, std::string_view saveKey) {
    const Shared<CostumeInfo> worn = character.WornCostume(saveKey);
    // With no worn costume the first one serves, so a character needs at least one.
    ShowCostume(figure, worn ? *worn : *character.characterCostumes.at(0));
}

void Celebrate(Animator& figure) { figure.SetTrigger("levelup"); }
