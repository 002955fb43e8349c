#include "core/scenes/scene_controller.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/scenes/scene_buttons.h"
#include "support/game_test.h"

namespace {

using SceneChanges = GameTest;

int Copies(const std::string& scene) { return static_cast<int>(std::ranges::count(Scenes::Loaded(), scene)); }

TEST_F(SceneChanges, TheSwapHappensBehindTheMaskAndOnlyOnce) {
    LoadScene("- {name: Scenes, SceneController: {}}");
    Scenes::LoadText("Old", "- {name: Thing}");
    SceneController::instance->SceneTransition("Old", SceneName::currencyAnimator);
    SceneController::instance->SceneTransition("Old", SceneName::currencyAnimator);
    Play(0.9f);
    EXPECT_TRUE(Scenes::IsLoaded("Old"));
    EXPECT_EQ(FindObject("Mask")->Scale().x, 0);
    Play(0.8f);
    EXPECT_EQ(Scenes::Loaded(), (std::vector<std::string>{"Test", SceneName::currencyAnimator}));
    EXPECT_FALSE(SceneController::instance->sceneLoaded);
}

TEST_F(SceneChanges, EveryMenuStartLeavesOneCopyOfItsScenes) {
    Boot(Account::Free, [](AccountSetup& account) { account.record.tutorial = 9; });
    for (int start = 0; start < 2; ++start) {
        SceneController::instance->EarlySceneSetup();
        Play(0.5f);
    }
    EXPECT_EQ(Copies(SceneName::_essential), 1);
    EXPECT_EQ(Copies(SceneName::rewardPopUp), 1);
}

TEST_F(SceneChanges, AButtonsTextCarriesItsDelay) {
    LoadScene("- {name: Buttons, CommonManager: {}}");
    Scenes::LoadText("Slow", "- {name: Thing}");
    Scenes::LoadText("Quick", "- {name: Thing}");
    Find<CommonManager>()->CloseSceneAdditive("Slow 0.5");
    Find<CommonManager>()->CloseSceneAdditive("Quick");
    Play(0.4f);
    EXPECT_EQ(Scenes::Loaded(), (std::vector<std::string>{"Test", "Slow"}));
    Play(0.2f);
    EXPECT_FALSE(Scenes::IsLoaded("Slow"));
}

}  // namespace
