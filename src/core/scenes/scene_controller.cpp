/*
 * Loads and closes scenes, and swaps two of them behind the transition scene. SceneTransition
 * leads to BeginTransition, which records the pair and loads that scene. The TransitionManager
 * then calls CloseSceneAfterTransition, waits for sceneLoaded, and finishes with
 * CloseTransitionScene, which clears the flag for the next run. These steps share closeSceneName
 * and newSceneName, so a waiting transition writes them only when the running one is over.
 */
#include "core/scenes/scene_controller.h"

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/scene_names.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "menu/survey/local_data_demography.h"
#include "menu/web/webview.h"

REGISTER(SceneController)

namespace {

constexpr int kSurveyTutorialStep = 10;

bool TransitionIsRunning() {
    // A transition scene still being loaded counts as well, or a request made in that gap would
    // overwrite the names of the one just begun.
    return Scenes::IsLoading(SceneName::sceneTransition) || Scenes::IsLoaded(SceneName::sceneTransition);
}

// Until it is drawn, which may be a few frames after it is loaded while its pictures are rasterised: the mask opens on
// the whole of it.
Routine Load(std::string sceneName) {
    Scenes::Load(sceneName);
    co_await Until([sceneName] { return Scenes::IsShown(sceneName); });
}

}  // namespace

void SceneController::OnCreate() {
    // The first living controller keeps the place. A later one takes it only if the earlier is
    // gone by the time it is created.
    if (!instance.IsAlive()) instance = this;
}

void SceneController::LoadSceneAdditive(const std::string& sceneName) { Scenes::Load(sceneName); }

void SceneController::LoadSceneOver(const std::string& sceneName, std::function<void()> hideBelow) {
    Scenes::LoadOver(sceneName, std::move(hideBelow));
}

void SceneController::CloseScene(const std::string& sceneName) { Scenes::Close(sceneName); }

void SceneController::SceneTransition(const std::string& closeScene, const std::string& newScene) {
    // Pressing the same button again during its transition is ignored, while a request for a
    // different pair goes on to wait its turn.
    const bool isRepeat = TransitionIsRunning() && closeScene == closeSceneName && newScene == newSceneName;
    if (!isRepeat) Start(BeginTransition(closeScene, newScene));
}

// The names are taken by value because the routine may go on for frames after its caller has
// returned, when a reference could dangle.
Routine SceneController::BeginTransition(std::string closeScene, std::string newScene) {
    while (TransitionIsRunning()) co_await NextFrame();
    closeSceneName = closeScene;
    newSceneName = newScene;
    Scenes::Load(SceneName::sceneTransition);
}

void SceneController::CloseSceneAfterTransition() {
    DebugLogger::Log("Close Scene: " + closeSceneName);
    if (Scenes::IsLoaded(closeSceneName)) Scenes::Close(closeSceneName);
    // Listeners are called before the new scene's loading starts, so they can't count on finding
    // it.
    closingOldScene();
    Start(LoadNewScene());
}

Routine SceneController::LoadNewScene() {
    co_await Load(newSceneName);
    sceneLoaded = true;
}

void SceneController::CloseTransitionScene() {
    Scenes::Close(SceneName::sceneTransition);
    sceneLoaded = false;
}

Routine SceneController::UnloadAllScenesByName(std::string sceneName) {
    for (const std::string& loaded : Scenes::Loaded()) {
        if (loaded == sceneName) Scenes::Close(sceneName);
    }
    co_await NextFrame();
}

void SceneController::UnloadScenes() { Start(UnloadAllScenesByName(SceneName::dailyRewards)); }

Routine SceneController::OpenWebview(std::string name) {
    co_await Load(SceneName::webview);
    // The wait above lasts until the scene is shown, so its Webview can be found by now.
    Find<Webview>()->SetWebViewURL(name, this);
}

void SceneController::EarlySceneSetup() {
    // A return from a run by way of a comic leaves the old one behind.
    if (Scenes::IsLoaded(SceneName::_essential)) Scenes::Close(SceneName::_essential);
    Scenes::Load(SceneName::_essential);

    // A PopUpController that is already there means this setup ran earlier: the pop-up scene is
    // not loaded a second time, nor the survey offered again.
    const bool menuStartedBefore = static_cast<bool>(Find<PopUpController>());
    if (menuStartedBefore) return;
    Scenes::Load(SceneName::rewardPopUp);
    const bool answered = Wildmarch::Common::LocalDataDemography::DemographyStatus();
    // Both conditions are needed: without an answer the survey opens at tutorial step 10, but not
    // at 9.
    if (!answered && PlayerInfo::instance->tutorial >= kSurveyTutorialStep) Scenes::Load("Demography");
}
