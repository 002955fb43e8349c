#include "core/scenes/scene_controller.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/scene_names.h"
#include "core/scenes/scene_buttons.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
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

// The wipe sweeps through every size from larger than the screen to nothing and back. Rasterised, each of its sizes was
// a picture of up to 1,536 pixels that its frame waited for; drawn as polygons, it waits for none, and covers the
// screen while it is shut. The new scene's backdrop, as large as the screen, is rasterised under it while no frame
// waits for it, and the wipe opens only on the whole of that scene.
TEST_F(SceneChanges, NoFrameOfAChangeWaitsForALargePictureAndTheWipeOpensOnTheWholeScene) {
    Screen::Resize(540, 960);
    LoadScene("- {name: Scenes, SceneController: {}}");
    Renderer::BuildFrame();
    SceneController::instance->SceneTransition("Nothing", "AdPlaceholder");
    int largest = 0;
    bool opened = false;
    // At most some 3 s of frames, each with a little time for the workers, as the window's frames would leave them.
    for (int frame = 0; frame < 1000 && (frame < 10 || Scenes::IsLoaded(SceneName::sceneTransition)); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PlayFrames();
        Renderer::BuildFrame();
        for (const Atlas::Wait& wait : Atlas::Waits()) largest = std::max({largest, wait.key.width, wait.key.height});
        if (frame == 50) {
            const Bitmap shut = Renderer::TakePicture();
            for (const auto [x, y] : {std::pair(2, 2), std::pair(537, 957), std::pair(270, 100), std::pair(60, 480)}) {
                EXPECT_EQ(shut.At(x, y), (Pixel{0x27, 0x22, 0x50, 255})) << x << ", " << y;
            }
        }
        const Ref<Object> mask = FindObject("Mask");
        if (!opened && mask && mask->Scale().x > 0 && Scenes::IsLoaded("AdPlaceholder")) {
            opened = true;
            EXPECT_TRUE(Scenes::IsShown("AdPlaceholder")) << "frame " << frame;
        }
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(Scenes::IsLoaded(SceneName::sceneTransition));
    EXPECT_LE(largest, 480) << "half the screen";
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
