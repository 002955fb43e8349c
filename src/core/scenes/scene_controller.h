// Opens and closes scenes, and changes between the big ones behind the transition's mask.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

class SceneController : public Component {
public:
    static inline Ref<SceneController> instance;

    // Of the running transition.
    std::string closeSceneName, newSceneName;
    bool sceneLoaded = false;
    Event<> closingOldScene;  // what a listener closes goes in the same frame as that scene

    // Both happen at the beginning of the next frame.
    void LoadSceneAdditive(const std::string& sceneName);
    // For a screen that hides some of its own parts under the one it opens: `hideBelow` runs in the frame that first
    // draws the new one (Scenes::LoadOver), which may be a few frames later while its pictures are rasterised.
    void LoadSceneOver(const std::string& sceneName, std::function<void()> hideBelow);
    void CloseScene(const std::string& sceneName);
    // Takes about 1.5 s. The scene to close need not be loaded. If another transition is running, this one follows it.
    void SceneTransition(const std::string& closeScene, const std::string& newScene);

    Routine UnloadAllScenesByName(std::string sceneName);
    // The same for "DailyRewards".
    void UnloadScenes();
    Routine OpenWebview(std::string name);
    // Loads what the main menu needs beside itself.
    void EarlySceneSetup();

    // For the TransitionManager.
    void CloseSceneAfterTransition();
    void CloseTransitionScene();

    DESCRIBE(SceneController, Component, STATE(closeSceneName, newSceneName, sceneLoaded),
             ACTIONS(LoadSceneAdditive, CloseScene, UnloadScenes, OpenWebview, EarlySceneSetup))

private:
    void OnCreate() override;
    Routine BeginTransition(std::string closeScene, std::string newScene);
    Routine LoadNewScene();
};
