// The owner of a run: its pause flag, its start, and what follows the hero's death.
//
// It lives in "_Essential", which the menu loads beside itself, so every visit of the menu begins with a fresh one.
#pragma once

#include <string>

#include "core/global_enum.h"
#include "engine/scene/object.h"

class AudioPlayer;
class BoxCollider;
class ContinusGameplay;
class GameplayUIManager;
class PlayerCurrency;
class PlayerDetail;
class PlayerStatus;
class StageTime;
class WorldManager;

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;
    // For whatever moves with time. Without a run there is no pause.
    static bool IsPaused() { return instance && instance->onPause; }

    // The run's only pause: the engine's clock never stops.
    bool onPause = false;

    // Set by whoever starts the run.
    bool onGameplay = false;
    bool isChallengeMode = false;  // also in the courage test
    bool weaponTrialMode = false;
    std::string trialCode;
    int freeRevive = 0;

    Ref<GameplayUIManager> gameplayUIManager;
    Ref<ContinusGameplay> continusGameplay;
    Ref<AudioPlayer> audioPlayer;
    Ref<Object> playerTransform;
    Ref<Object> gameMainCamera;
    Ref<Object> gameMainEventSystem;  // holds everything of the run that is seen and tapped
    Ref<Object> panelCooldown;
    Ref<Object> disableEnemyOnReviveRadius;
    Ref<Object> blackoutObject;  // its first child is the lit circle
    Ref<Object> debugCheatMode;
    Ref<Object> tutorChar;

    // A box of the view's size, which follows the hero along the axes on which the world is open.
    Ref<Object> cameraCollider;
    Ref<BoxCollider> colliderBoundaries;
    bool followPlayerPosition_X = false, followPlayerPosition_Y = false, dontFollowPlayerPosition = false;

    Ref<PlayerStatus> playerStatus;  // these two from the scene's start
    Ref<PlayerCurrency> playerCurrency;
    Ref<StageTime> stageTime;  // these three once the count-down is over
    Ref<WorldManager> worldManager;
    Ref<PlayerDetail> playerDetail;

    // The hero's health went below zero.
    void Death();
    // Counts down, and brings the hero back.
    Routine ReviveComplete();
    void AddPlayerKillCount(float value, GlobalEnum::EnemiesType type);
    // Darkens all but a circle around the hero.
    void EnableBlackout(float scale);
    // Closes "_Essential" together with the stage, when the transition has covered them.
    void CloseScene();

    void SaveContinue(int index);
    void LoadContinue();
    void DeleteContinue();
    bool SaveIsLoaded() const;

    void SetOnPause(bool value) { onPause = value; }
    bool GetOnPause() const { return onPause; }
    void SetOnChallangese(bool value) { isChallengeMode = value; }
    bool GetOnChallange() const { return isChallengeMode; }
    void SetOnGameplay(bool value) { onGameplay = value; }
    Ref<GameplayUIManager> GetGameplayUIManager() const { return gameplayUIManager; }
    Ref<PlayerStatus> GetPlayerStatus() const { return playerStatus; }
    int& FreeRevive() { return freeRevive; }

    DESCRIBE(GameManager, Component,
             FIELDS(gameplayUIManager, continusGameplay, audioPlayer, playerTransform, gameMainCamera,
                    gameMainEventSystem, panelCooldown, disableEnemyOnReviveRadius, blackoutObject, debugCheatMode,
                    tutorChar, cameraCollider, colliderBoundaries),
             STATE(onPause, onGameplay, isChallengeMode, weaponTrialMode, trialCode, freeRevive),
             ACTIONS(Death, EnableBlackout, SaveContinue))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine WaitingForGameplay();
    Routine CountDown();
    void BindStage();
    void ApplyModeEffects();
    Routine AfterDeath();
    Vec3 CameraColliderPosition() const;
};
