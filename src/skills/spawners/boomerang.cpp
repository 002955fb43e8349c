/*
 * Throws boomerangs in a loop that starts when the spawner switches one on. LoopBomerang times the
 * throws and MoveBomerang runs each flight, while OnFrame does the moving; the three are linked by
 * onTrow and onMove.
 */
#include "skills/spawners/boomerang.h"

#include "combat/weapons/weapon_effects.h"
#include "engine/base/clock.h"
#include "run/game_manager.h"

REGISTER(SkillBomerang)
REGISTER(ManagerBananaMerang)

namespace {

constexpr float kEvolvedSpin = 1000;   // degrees a second
constexpr float kEvolvedBoost = 1.2f;  // of the speed, until the spawner next hands it values
constexpr float kReturnPace = 0.5f;
constexpr float kSeenReturning = 0.2f, kPausedWait = 1;  // seconds

}  // namespace

void SkillBomerang::SetSkillLevel(int level) {
    if (!SkillRules::IsEvolved(level)) return;
    rotateObject->rotateSpeed = kEvolvedSpin;
    // Multiplies in place, so two calls on the same values would give 1.44 times the speed.
    values.distance *= kEvolvedBoost;
}

void SkillBomerang::OnEnable() { Start(LoopBomerang()); }

void SkillBomerang::OnDisable() {
    onTrow = false;
    object->SetLocalPosition({});
}

void SkillBomerang::OnFrame() {
    if (!onTrow) return;
    // Here values.distance is a speed: 10 means 10 units a second outwards and 5 on the way back.
    // The way back follows the hero's current position, whereas newPos stays fixed for the throw.
    const float step = values.distance * Time::Delta() * (onMove ? 1 : kReturnPace);
    object->SetPosition(MoveTowards(object->Position(), onMove ? newPos : HeroPosition(), step));
}

Routine SkillBomerang::LoopBomerang() {
    while (true) {
        SetBakingSoda(values.bakingSoda);
        onTrow = !GameManager::IsPaused();
        if (onTrow) Start(MoveBomerang());
        // The cooldown runs alongside the flight, so a short one starts the next throw before this
        // one has ended.
        co_await Seconds(onTrow ? values.cooldown : kPausedWait);
    }
}

Routine SkillBomerang::MoveBomerang() {
    PlaySkillSound("SFXBoomerang");
    picture->SetActive(true);
    glow->SetActive(values.IsEvolved());
    onMove = true;
    const Vec2 offset{spawner->GetPosX(myBomerangIndex), spawner->GetPosY(myBomerangIndex)};
    newPos = HeroPosition().XY() + offset;
    co_await Seconds(values.duration);

    onMove = false;
    co_await Seconds(kSeenReturning);
    // With a duration of 1 and a cooldown of 1.1, the next throw sets onMove at 1.1 and this one
    // wakes at 1.2; going on would hide the boomerang in mid-flight.
    if (onMove) co_return;  // already thrown again
    picture->SetActive(false);
    glow->SetActive(false);
}

void ManagerBananaMerang::HideAll() {
    for (const auto& boomerang : bomerangList) boomerang->object->SetActive(false);
}

void ManagerBananaMerang::Launch(int index, const SkillValues& values) {
    // Values go in before the switch-on, because OnEnable starts the loop that reads them.
    bomerangList.at(index)->SetSkillValue(this, values);
    bomerangList.at(index)->object->SetActive(true);
}

void ManagerBananaMerang::LevelCheck() {
    for (int i = 0; i < Count(); ++i) bomerangList.at(i)->SetSkillLevel(skillLevel);
}
