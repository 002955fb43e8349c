// The hero's skill slots, its magnet and its pickup net. SkillManager has the rules by which the slots fill.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"
#include "skills/skill_slot.h"

class SkillManager;
struct PickableInfo;

class PlayerAbility : public Component {
public:
    using SkillList = SkillSlot;
    using Slots = SkillSlots;
    // What GetPlayerSkillList counts.
    static constexpr float kFreeSlots = 0, kAllSlots = 1, kActiveSlots = 2, kPassiveSlots = 3;

    Slots skillLists;
    Ref<SkillManager> skillManager;

    void StartSetUp();
    void SetUpPlayerSkillSlot();
    const Slots& GetSkillList() const { return skillLists; }
    void UpdateSkillList(Slots slots) { skillLists = std::move(slots); }
    float GetPlayerSkillList(float query) const;
    void UpdateSkillDamageCount(const Shared<SkillInfo>& skillInfo, float damage);

    // Gains the skill, or raises it by a rank.
    void AddPlayerSkill(Shared<SkillInfo> skillInfo);
    void AddPlayerWeaponTrial(Shared<SkillInfo> skillInfo);
    // Five ranks at once; an active skill also evolves, soon after the run goes on.
    void AddSkillBuff(Shared<SkillInfo> skillInfo);
    void EvoPlayerSkill(Shared<SkillInfo> skillInfo, GlobalEnum::Evolver evolver);
    // Restores a saved slot. The weapon comes back one rank lower, since the run's start adds it again; an evolved one
    // keeps its rank.
    void AddSkillResume(int number, const std::string& name, int rank, int projectiles, int damage, float size);

    // ---- Magnet and net

    Ref<Object> magnetFX;
    Ref<Object> fishingNetObj;
    bool onMagnet = false;
    float magnetSpeed = 0;

    // Only "Magnet" does anything.
    void AddPlayerAbilty(const std::string& itemName, Shared<PickableInfo> info);
    // Pulls in the orbs that are lying on the field at this moment.
    void UseMagnetAbility(Shared<PickableInfo> info);
    bool GetMagnetStatus() const { return onMagnet; }
    float GetMagnetSpeed() const { return magnetSpeed; }
    Ref<Object> GetFishingNet() const { return fishingNetObj; }

    DESCRIBE(PlayerAbility, Component, FIELDS(skillLists, skillManager, magnetFX, fishingNetObj),
             STATE(onMagnet, magnetSpeed), ACTIONS(AddPlayerSkill, AddPlayerWeaponTrial, AddSkillBuff))

private:
    void OnStart() override;

    void RestoreEvolvedWeapon(const SkillList& slot);
    Routine EvolveBuff(Shared<SkillInfo> skillInfo);
    Routine RestartSkill(Shared<SkillList> slot);
    Routine RunMagnet(float duration);

    int magnetsRunning = 0;
};
