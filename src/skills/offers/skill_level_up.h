// The run's side of the skill offers: the pool of skills, the queue of level-ups and the count of chests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "skills/skill_info.h"

struct ChallengeModeEffectData;
struct PickableInfo;

class SkillLevelUp : public Component {
public:
    struct ChestListPick {
        std::string CHESTNAME;
        Shared<PickableInfo> PICKABLEINFO;
        Ref<Object> CHESTOBJ;
    };

    std::vector<Shared<SkillInfo>> playerWeapons;     // matched with the equipped weapon by name
    std::vector<Shared<SkillInfo>> skillLists;        // the pool; the weapon joins it at the run's start
    std::vector<Shared<PickableInfo>> pickableLists;  // offered once the pool is used up
    Shared<SkillInfo> playerWeapon;                   // this run's

    // ---- The run's start. A challenge's effects come first.

    void SetBuffDebuffWp(const ChallengeModeEffectData& effect);
    void SetBuffDebuffActive(const ChallengeModeEffectData& effect);
    void SetBuffDebuffPassive(const ChallengeModeEffectData& effect);
    // Makes a skill of the equipped weapon, gives it to the hero, and grants the skills of a buff.
    void CheckPlayerWeapon();

    bool onWpBuff = false;
    int wpBonusValue = 0;
    bool onActiveBuff = false, onActiveDebuff = false;
    int activeBonusValue = 0;  // skills granted, or slots taken away
    bool onPassiveBuff = false, onPassiveDebuff = false;
    int passiveBonusValue = 0;
    // How many skills of a type the hero may hold in this run.
    int SlotLimit(SkillType type) const;

    // ---- Level-ups and chests. The caller has paused the run.

    // Opens the offer, or queues it behind the one that is open.
    void SkillEnable();
    // Closes the offer, and opens the next or lets the run go on.
    void SkillDisable();
    void OpenChest();
    void AddChestCount() { ++openChestCount; }

    bool onQueue = false;    // an offer is open, or about to be
    int queueCount = 0;      // those that wait behind it
    int openChestCount = 0;  // chests that have appeared in this run

    bool GetActiveDebuff() const { return onActiveDebuff; }
    int GetActiveDebuffValue() const { return activeBonusValue; }
    bool GetPassiveDebuff() const { return onPassiveDebuff; }
    int GetPassiveDebuffValue() const { return passiveBonusValue; }
    int GetChestCount() const { return openChestCount; }
    int GetSkillCount() const { return static_cast<int>(skillLists.size()); }
    const std::vector<Shared<SkillInfo>>& GetSkillList() const { return skillLists; }
    const std::vector<Shared<SkillInfo>>& GetWeaponList() const { return playerWeapons; }
    const std::vector<Shared<PickableInfo>>& GetPickableLists() const { return pickableLists; }

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list.at(Random::Int(0, n)), list.at(n - 1));
    }

    // ---- An earlier way to queue chests, which nothing uses

    void SetChestType(std::string chestName, Shared<PickableInfo> info, Ref<Object> chestObj);
    Routine SkillUp();
    Routine OpenQueuedChest();
    Routine CloseQueuedChest();
    void CloseChest();
    std::vector<ChestListPick> chestLists;
    bool onChest = false;
    int chestCount = 0;

    DESCRIBE(SkillLevelUp, Component, FIELDS(playerWeapons, skillLists, pickableLists),
             STATE(playerWeapon, onQueue, queueCount, openChestCount, onWpBuff, onActiveBuff, onActiveDebuff,
                   activeBonusValue, onPassiveBuff, onPassiveDebuff, passiveBonusValue),
             ACTIONS(SkillEnable, OpenChest, AddChestCount))

private:
    Shared<SkillInfo> WeaponSkillNamed(const std::string& name) const;
    void CheckSkillBuff();
    void GrantBuffSkills(SkillType type, int count);
    void CountQueued();
    void CountDequeued();
    Routine CloseOffer();
};
