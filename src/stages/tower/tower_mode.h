// The tower: a lobby whose enter control starts a run of the tower's first floor, the floor's timelines, and the
// reward scene that its reward event opens. There is one floor, and the tower grants and keeps nothing.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class EnemiesManager;
class GameManager;
class GameplayUIManager;
class PlayerInfo;
class PlayerMovement;
class PlayerStatus;
class PlayerVisualEffectManager;
class SceneController;
class StageTime;
class TutorialManager;
class WeaponManager;
class WorldManager;
class WorldModeCarrier;
struct EnemyData;
struct EventData;
struct StageEvent;
struct WorldModeData;

// The tower's data, in the lobby.
class TM_TowerModeData : public Component {
public:
    int currentStage = 0;  // not used
    std::vector<Shared<WorldModeData>> stageTheme;
    std::vector<Shared<EventData>> eventFloor;

    DESCRIBE(TM_TowerModeData, Component, FIELDS(currentStage, stageTheme, eventFloor))
};

namespace Wildmarch::TowerMode {

// What a tower run is started with, gathered at the first visit to the lobby and kept for the application's run.
class TM_GamePlayFloor {
public:
    static inline Ref<PlayerStatus> playerStatus;
    static inline Ref<PlayerInfo> playerInfo;
    static inline Ref<GameManager> gameManager;
    static inline Ref<GameplayUIManager> gameplayUIManager;
    static inline Ref<SceneController> sceneController;
    static inline Ref<WorldModeCarrier> worldModeCarrier;
    static inline Ref<WeaponManager> weaponManager;
    static inline Ref<PlayerMovement> playerMovement;
    static inline Shared<WorldModeData> worldModeData;

    static void StageOpen(int usedCharacter, int stageLevel, int extraMultiplier, const std::string& stageTitle,
                          const std::string& originScene);
};

}  // namespace Wildmarch::TowerMode

namespace Wildmarch::GamePlay {

// The tower's rewards: none yet.
class TM_RewardManager {};

}  // namespace Wildmarch::GamePlay

// The lobby's entry point.
class TM_EnterTower : public Component {
public:
    bool initSuccess = false;

    void OpenTowerMode();

    DESCRIBE(TM_EnterTower, Component, STATE(initSuccess), ACTIONS(OpenTowerMode))

private:
    void OnCreate() override;
    bool InitReference();
};

// Plays a floor: its event timeline and its drop timeline, against the stage clock.
class TM_FloorEventManager : public Component {
public:
    Shared<EventData> stageData, dropObjectData;
    Ref<WorldManager> worldManager;
    Ref<EnemiesManager> enemiesManager;
    Ref<PlayerVisualEffectManager> playerVisualEffectManager;
    Ref<GameplayUIManager> gameplayUIManager;
    Ref<Object> player;
    Ref<TutorialManager> tutorialManager;
    Ref<StageTime> stageTime;
    int eventIndexer = 0, objectIndexer = 0;
    std::vector<Ref<Object>> crates, cratesTemp;

    int GetCurrentIndex() const { return eventIndexer; }
    int GetMaxIndex() const;
    void TutorialBossGo();
    void showWarning(bool isBoss);
    void AddEnemy(Shared<EnemyData> enemy, int spawnRate);
    void RemoveEnemy();

    DESCRIBE(TM_FloorEventManager, Component, FIELDS(enemiesManager),
             STATE(eventIndexer, objectIndexer, crates, cratesTemp), ACTIONS(TutorialBossGo))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool IsDue(const EventData& timeline, int index) const;
    void Perform(const StageEvent& event);
    void SpawnEnemies(const StageEvent& event);
    void PrepareBoss(int entry, bool lastBoss);
    Routine SendBoss(Shared<EnemyData> boss, bool lastBoss);
    void SpawnObjects(int count);
    void EnableCrates();
    Routine Win();
    void ShowRewardBasic();
};

// Closes an icon mask and opens it again.
class TM_FloorTransition : public Component {
public:
    Ref<Object> iconMask;
    float timerDecreasing = 0, timerIncreasing = 0;  // seconds
    bool isAnimating = false;

    DESCRIBE(TM_FloorTransition, Component, FIELDS(iconMask, timerDecreasing, timerIncreasing), STATE(isAnimating))

private:
    void OnEnable() override { isAnimating = false; }
    void OnFrame() override;
    Routine Animate();
};
