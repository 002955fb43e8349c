// The other form of Cola Bottle, which the hero does not carry: mines set down on fixed spots around the hero.
#pragma once

#include "skills/spawners/cola.h"

// The pop of a burst. It stays where it was shown for a second.
class SkillCokePar : public Component {
public:
    Ref<Object> parent;

    DESCRIBE(SkillCokePar, Component, FIELDS(parent))

private:
    void OnEnable() override { Start(ShowPart()); }
    Routine ShowPart();
};

// A mine. It leaves its spot when it is switched on, and goes back below it when it is spent.
class SkillCokeObject : public SkillObject {
public:
    Ref<Object> popPar;
    Ref<Object> parentObject;
    std::vector<Ref<SkillCokeFX>> mineFX;  // two puddles
    float skillRapidFire = 0;              // percent; shortens its first fuse only

    DESCRIBE(SkillCokeObject, SkillObject, FIELDS(popPar, parentObject, mineFX, skillRapidFire))

private:
    void OnEnable() override { Start(ExecuteMine()); }
    Routine ExecuteMine();
};

// A spot.
class SkillCokeParent : public Component {
public:
    Ref<SkillCokeObject> mineObject;

    // A mine that is still out only takes the new values.
    void Release(Ref<SkillData> spawner, const SkillValues& values, float cokeUp);

    DESCRIBE(SkillCokeParent, Component, FIELDS(mineObject))

private:
    Routine HideCoke();
};

class ManagerCokeBottle : public SkillData {
public:
    // For vertical, horizontal and all other worlds. No cycle sets more mines than there are spots.
    std::vector<Ref<SkillCokeParent>> mineSpawnerListsV, mineSpawnerListsH, mineSpawnerListsA;
    float cokeDef = 0.25f;  // a mine's scale

    void SetUpSkill() override;

    DESCRIBE(ManagerCokeBottle, SkillData, FIELDS(mineSpawnerListsV, mineSpawnerListsH, mineSpawnerListsA, cokeDef))

private:
    void AddSpawnner();
    void Shuffle();
    Routine MineSpawner();
    Routine DropMines();

    std::vector<Ref<SkillCokeParent>> mineSpawnerLists;
    SkillValues values;  // of the last cycle that was not paused
};
