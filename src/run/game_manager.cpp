/*
 * Runs a stage from the countdown to the hero's death and revival. WaitingForGameplay holds
 * everything paused until the menu and tutorial are done, then binds the stage's objects and lets
 * play begin. Death pauses again and leads to a free revive or to the display's paid offer, both
 * of which end in ReviveComplete. The display and this class call each other through these steps,
 * with onPause and the game-over state shared between them. Saving is passed on to
 * continusGameplay.
 */
#include "run/game_manager.h"

#include "combat/enemies/enemies_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "menu/debug/debug_skill.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/hero/player_blinking.h"
#include "run/hero/player_currency.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "run/panels/panel_cooldown.h"
#include "run/resume/continus_gameplay.h"
#include "run/run_prefs.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"
#include "skills/offers/skill_level_up.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(GameManager)

namespace {

constexpr int kFreeRefreshes = 3;
constexpr float kMusicUnderReviveOffer = 0.3f;

}  // namespace

void GameManager::OnCreate() {
    if (!instance.IsAlive()) instance = this;
}

void GameManager::OnStart() {
    Screen::SetTargetFrameRate(60);
    // Fetched before the routine starts, as the display and the result screen reach the hero
    // through these two.
    playerStatus = playerTransform->Get<PlayerStatus>();
    playerCurrency = playerTransform->Get<PlayerCurrency>();
    Start(WaitingForGameplay());
}

void GameManager::OnFrame() { cameraCollider->SetPosition(CameraColliderPosition()); }

// The flags are tried in order, X first. For a hero at (3, 4) the result is (3, 0), (0, 4), the
// origin, or (3, 4) when no flag is set.
Vec3 GameManager::CameraColliderPosition() const {
    const Vec3 hero = playerTransform->Position();
    if (followPlayerPosition_X) return {hero.x, 0, 0};
    if (followPlayerPosition_Y) return {0, hero.y, 0};
    return dontFollowPlayerPosition ? Vec3{} : Vec3{hero.x, hero.y, 0};
}

Routine GameManager::WaitingForGameplay() {
    // The menu may still be loaded alongside this scene, so the stage's camera and input stay off
    // until it has gone.
    gameMainCamera->SetActive(false);
    gameMainEventSystem->SetActive(false);
    onPause = true;
    while (Scenes::IsLoaded(SceneName::_mainMenu)) co_await NextFrame();

    // Only now is it known whether the player chose to resume.
    if (Prefs::GetInt(RunPrefs::kFromResume) == 0) Prefs::SetInt(RunPrefs::kRefreshCount, kFreeRefreshes);
    gameMainCamera->SetActive(true);
    gameMainEventSystem->SetActive(true);
    while (TutorialManager::Instance()->onTutorial) co_await NextFrame();

    co_await CountDown();
    // Waits until after the countdown, when the display's timeTemp already holds any resumed time.
    // It must precede the end of the pause, because it sets the stage's clock.
    BindStage();
    onPause = false;
    co_await Seconds(0.3f);
    if (isChallengeMode) ApplyModeEffects();
    co_await Seconds(0.2f);
    Find<SkillLevelUp>()->CheckPlayerWeapon();
}

Routine GameManager::CountDown() {
    panelCooldown->SetActive(true);
    panelCooldown->Get<PanelCooldown>()->CountDown();
    // The panel counts by itself; this wait of the same length keeps the caller in step with it.
    co_await Seconds(PanelCooldown::kLength);
}

void GameManager::BindStage() {
    stageTime = Find<StageTime>();
    worldManager = Find<WorldManager>();
    playerDetail = playerTransform->Get<PlayerDetail>();
    // Starts the stage's clock from the time the display holds, which SetGameTimer sets for a
    // resumed run.
    stageTime->SetTime(gameplayUIManager->timeTemp);
    gameplayUIManager->SetStageTime(stageTime);
    const float duration = UtilityTools::TimeToSeconds(worldManager->mode->timerDuration);
    // Only whole minutes count: 90 seconds give 1, a short stage, and 750 give 12, a long one.
    gameplayUIManager->SetBossBarType(FloorToInt(duration / 60));
    // Hidden by a scale of 0 rather than by deactivating it. The instance is tested first, as
    // there may be none.
    debugCheatMode->SetScale(DebugSkill::instance && DebugSkill::instance->debug ? 1 : 0);
}

// Challenge mode applies the active effect, while courage mode picks one from its list by
// diffDebuffIndex. In other modes nothing is applied.
void GameManager::ApplyModeEffects() {
    const Ref<ChallengeModeManager> challenge = Find<ChallengeModeManager>();
    const GlobalEnum::StageMode mode = MapModeManager::instance->stageMode;
    if (mode == GlobalEnum::StageMode::ChallengeMode) {
        challenge->ApplyingBuffDebuff(challenge->activeEffect);
        DebugLogger::Log("Applying Buff and Debuff - Challenge Mode");
    } else if (mode == GlobalEnum::StageMode::CourageMode) {
        challenge->ApplyingBuffDebuff(challenge->courageDebuffList.at(challenge->diffDebuffIndex).courageDebuffEffect);
        DebugLogger::Log("Applying Buff and Debuff - Courage Mode");
    }
}

void GameManager::Death() {
    onPause = true;
    PlayEffect("SFXPlayerDead");
    playerStatus->playerMovement->StartToDissolve(0, 1);
    Start(AfterDeath());
}

Routine GameManager::AfterDeath() {
    // Decided and spent before the wait, so the choice does not depend on what happens in those
    // two seconds.
    const bool isFree = freeRevive > 0;
    if (isFree) --freeRevive;
    co_await Seconds(2);
    // The run may have ended during the wait, and then neither a revive nor an offer may follow.
    if (gameplayUIManager->IsGameOver()) co_return;
    if (isFree) {
        co_await ReviveComplete();
        co_return;
    }
    // LowerMusic returns what is needed to restore the music, and the display keeps it until the
    // offer closes.
    gameplayUIManager->OpenRevive(AudioManager::instance->LowerMusic(kMusicUnderReviveOffer));
}

Routine GameManager::ReviveComplete() {
    co_await Seconds(1);
    gameplayUIManager->onRevive = false;
    // Closing the panel also releases LoadResultScreen if a victory is waiting on it, which is why
    // the game-over state is tested again after the countdown.
    gameplayUIManager->CloseRevive();
    co_await CountDown();
    // A victory that was waiting for the offer to close has ended the run meanwhile.
    if (gameplayUIManager->IsGameOver()) co_return;

    // Health is restored before the pause ends, so that play does not resume with a dead hero.
    playerStatus->ResetPlayerHpAfterRevive();
    onPause = false;
    // Active for only 0.2 seconds around the moment play resumes.
    disableEnemyOnReviveRadius->SetActive(true);
    playerStatus->blinking->Blinking();
    playerStatus->playerMovement->StartToDissolve(1, 1);
    const Ref<EnemiesManager> enemiesManager = Find<EnemiesManager>();
    // While the border is up, the hero is moved to the position the enemies manager gives instead
    // of reviving where he fell.
    if (enemiesManager && enemiesManager->borderActive) playerTransform->SetPosition(enemiesManager->revivePosition);
    co_await Seconds(0.2f);
    disableEnemyOnReviveRadius->SetActive(false);
}

void GameManager::AddPlayerKillCount(float value, GlobalEnum::EnemiesType type) {
    // Counts of zero or less are ignored.
    if (value > 0) playerStatus->UpdatePlayerKillCount(value, static_cast<int>(type));
}

void GameManager::EnableBlackout(float scale) {
    blackoutObject->SetActive(true);
    DebugLogger::Log("Scale : " + ToText(scale));
    // Scales the first child, not blackoutObject itself, which is only switched on.
    Tween::Scale(blackoutObject->Child(0), scale, 0.5f).SetEase(Ease::OutSine);
}

void GameManager::CloseScene() {
    // The stage and "_Essential" use each other in every frame, so neither may outlast the other.
    SceneController::instance->closingOldScene.Add(this, [] { Scenes::Close(SceneName::_essential); });
}

void GameManager::SaveContinue(int index) {
    // Challenge runs are never saved for resuming.
    if (!isChallengeMode) continusGameplay->CountSave(index);
}

void GameManager::LoadContinue() { continusGameplay->LoadData(); }

void GameManager::DeleteContinue() { continusGameplay->DeleteContinueData(); }

bool GameManager::SaveIsLoaded() const { return continusGameplay->GetIsload(); }
