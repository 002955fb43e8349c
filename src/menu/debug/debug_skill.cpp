/*
 * Writes the hero's stats or the experience tallies to one label, so each text replaces the other.
 * The first living instance is shared through a static reference.
 */
#include "menu/debug/debug_skill.h"

#include <fmt/core.h>

#include "core/debug_logger.h"
#include "engine/ui/label.h"

REGISTER(DebugSkill)

void DebugSkill::OnCreate() {
    // A later copy removes itself and leaves the reference alone.
    if (instance.IsAlive()) return Destroy();
    instance = this;
}

void DebugSkill::ChangeText() {
    const std::string text = fmt::format("== Player Debug ==\nMax HP : {}\nCurrent HP : {}\nATK : {}\nSpeed : {}\n",
                                         maxHP, curHP, atk, speed);
    textDebug->SetText(text);
    DebugLogger::Log(text);
}

// Other rarities are not counted, and the label changes only at the next ChangeExpText.
void DebugSkill::ExpCount(GlobalEnum::Rarity rarity) {
    if (rarity == GlobalEnum::Rarity::Blue) ++hijau;
    if (rarity == GlobalEnum::Rarity::Purple) ++biru;
    if (rarity == GlobalEnum::Rarity::Gold) ++ungu;
}

void DebugSkill::ChangeExpText(float now, float next) {
    textDebug->SetText(
        fmt::format("== Debug ==\nEXP Hijau: {}\nEXP Biru: {}\nEXP Ungu: {}\nEXP Sekarang: {}\nEXP Berikutnya: {}",
                    hijau, biru, ungu, now, next));
}
