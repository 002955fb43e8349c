// Keeps a snapshot of the run at each checkpoint, so that an interrupted run can be taken up again.
#pragma once

#include <string>

#include "engine/scene/object.h"

class GameplayUIManager;

struct ContinusGameplayData {
    int level = 0;  // as it is shown
    float maxExp = 0, currentExp = 0;
    float gameTimer = 0;
    int eventIndex = 0;
    int coins = 0, killCount = 0;
    float maxHp = 0, currentHp = 0;
    std::string skills;  // "number-name-rank-projectiles-damage-size," for each slot; an empty slot is just ","

    DESCRIBE_RECORD(ContinusGameplayData, FIELDS(level, maxExp, currentExp, gameTimer, eventIndex, coins, killCount,
                                                 maxHp, currentHp, skills))
};

class ContinusGameplay : public Component {
public:
    Ref<GameplayUIManager> gameplayUIManager;
    ContinusGameplayData continusGameplayData;  // last written or read
    bool isLoaded = false;

    // At the checkpoint of that index in the timeline.
    void CountSave(int index);
    // Reads the file, and says whether it held a snapshot.
    bool LoadPlayerData();
    // Puts the snapshot into the display and the hero, before the stage is loaded.
    void LoadData();
    void DeleteContinueData();
    bool GetIsload() const { return isLoaded; }

    DESCRIBE(ContinusGameplay, Component, FIELDS(gameplayUIManager), STATE(continusGameplayData, isLoaded))

private:
    void OnStart() override;
    void SaveData(int index);
    void SavePlayerData();
    void LoadSkill();
};
