// The end of a run: the result screen, its reward cards, and the way out.
#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/rewards/reward_object.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_currency.h"
#include "run/run_prefs.h"
#include "run/stage/stage_outcome.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"
#include "stages/progress/map_mode_manager.h"

void GameplayUIManager::OpenGameOver(bool value) {
    // Set even on a repeated call, so the field stays paused whichever call came first.
    GameManager::instance->onPause = true;
    // The first outcome stands. A defeat reported after a victory neither changes gameFinish nor
    // loads a second result screen.
    if (std::exchange(gameOver, true)) return;
    gameFinish = value;
    pausePanel->SetActive(false);
    // A defeat closes the revive offer itself. A victory leaves it open, and LoadResultScreen
    // waits until the player has answered it.
    if (!gameFinish) CloseRevive();
    Start(LoadResultScreen());
}

void GameplayUIManager::CloseGameOver() {
    if (gameOverPanel) gameOverPanel->SetActive(false);
}

// Checks the revive panel once a frame and goes on when it is hidden. After a defeat CloseRevive
// has hidden it already, so only the one second of delay remains.
Routine GameplayUIManager::LoadResultScreen() {
    while (revivePanel->IsActiveSelf()) co_await NextFrame();
    co_await Seconds(1);
    PlayEffect(gameFinish ? "SFXResultScreenClear" : "SFXResultScreenFailed");
    GameManager::instance->audioPlayer->PauseBGM(true);
    // Before the result screen, which selects the next stage: the essence goes by the one that was played.
    if (gameFinish) SetupReward();
    // The stage stays loaded beneath an additive scene, so its event system is switched off before
    // the result screen arrives.
    GameManager::instance->gameMainEventSystem->SetActive(false);
    SceneController::instance->LoadSceneAdditive(SceneName::gameplayResult);
}

// Reached only after a victory. It relies on playerCurrency, which GameManager fills in its
// OnStart.
void GameplayUIManager::SetupReward() {
    PlayerCurrency& loot = *GameManager::instance->playerCurrency;
    loot.SetupScroll();
    loot.SetupEssenceMaxMin();
    loot.SetupExp();
}

void GameplayUIManager::SpawnFromPlayerCurrency() { Start(GameManager::instance->playerCurrency->SpawnReward()); }

void GameplayUIManager::SpawnTutorialReward() { Start(GameManager::instance->playerCurrency->SpawnRewardTutorial()); }

void GameplayUIManager::SpawnRewardObject(RewardType rewardType, RarityReward rarityReward, float amount) {
    ShowRewardObject(*MakeRewardObject(rewardType, rarityReward, amount));
}

// Builds a card without showing it, so a caller can make several and reveal them later through
// ShowRewardObject. Each card is kept in rewardLists, where DoubleReward finds it.
Ref<RewardObject> GameplayUIManager::MakeRewardObject(RewardType rewardType, RarityReward rarityReward, float amount,
                                                      bool credit) {
    const Ref<RewardObject> card = Instantiate(rewardObject, FindWithTag("RewardParent"))->Get<RewardObject>();
    card->object->SetActive(false);
    card->rarityReward = rarityReward;
    card->rewardType = rewardType;
    card->rewardAmount = amount;
    // Takes no arguments, so the card's type, rarity and amount have to be in place before it, and
    // before GetReward.
    card->SetupRewardData();
    if (credit) card->GetReward();
    rewardLists.push_back(card);
    return card;
}

void GameplayUIManager::ShowRewardObject(RewardObject& card) {
    card.object->SetActive(true);
    Tween::Scale(card.object, 1, 0.5f).From(Vec3{}).SetEase(Ease::OutBack);
}

void GameplayUIManager::DoubleReward() {
    // Reaches only the cards made so far. One made afterwards keeps its single amount.
    for (const Ref<RewardObject> card : rewardLists) card->DoubleReward();
}

void GameplayUIManager::ReturnToMainMenu() {
    // Leaving the tutorial is not logged as quitting a stage.
    if (!TutorialManager::Instance()->onTutorial) {
        StageOutcome::LogEvent("Quit_Stage", MapModeManager::instance->stageLevel);
    }
    LeaveTo(SceneName::_mainMenu);
}

// The shared way out of a run: it ends the play state, drops the saved run, closes open offers and
// then changes scene.
void GameplayUIManager::LeaveTo(const std::string& sceneName) {
    GameManager& game = *GameManager::instance;
    game.onGameplay = false;
    // The run has ended here even without a result screen, so the next one is not a resumed one.
    game.DeleteContinue();
    Prefs::SetInt(RunPrefs::kFromResume, 0);
    // These scenes are loaded apart from the stage, so each is closed on its own, and only if it
    // is open.
    for (const char* offer : {SceneName::levelUp, SceneName::openChest}) {
        if (Scenes::IsLoaded(offer)) SceneController::instance->CloseScene(offer);
    }
    // The scene to leave is named by the stage's mode, since stages do not share one scene.
    SceneController::instance->SceneTransition(Find<WorldManager>()->mode->sceneName, sceneName);
    // Ties the closing of the essential scene to the controller's closingOldScene signal, so both
    // go together.
    game.CloseScene();
}
