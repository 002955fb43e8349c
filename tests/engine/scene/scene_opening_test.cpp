#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/base/game_static.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_probe.h"
#include "support/engine_test.h"

using testing::IsEmpty;

namespace {

GameStatic<std::vector<std::string>> cameToLife;

// Notes its object's name as it comes to life.
class OpeningProbe : public Component {
public:
    Ref<Object> last;
    DESCRIBE(OpeningProbe, Component, FIELDS(last))

private:
    void OnCreate() override { cameToLife->push_back(object->Name()); }
};
REGISTER(OpeningProbe)

class TapCount : public Component {
public:
    int taps = 0;
    void Count() { ++taps; }
    DESCRIBE(TapCount, Component, ACTIONS(Count))
};
REGISTER(TapCount)

constexpr int kRows = 3000;

// A scene far too large to read within one frame: a probe first that refers forwards to the last row, and rows of a
// template, each with a probe of its own.
class SceneOpening : public EngineTest {
protected:
    SceneOpening() {
        options.assetFolder = options.dataFolder + "/assets";
        Write("templates/row.yaml", "{children: [{name: Cell, rect: {size: 4}}, {name: Note, OpeningProbe: {}}]}");
        Write("scenes/Large.yaml", fmt::format(R"(
- {{name: First, OpeningProbe: {{last: "/Row {0}"}}}}
- {{name: "Row ${{n}}", repeat: {0}, use: row, OpeningProbe: {{}}}})",
                                               kRows));
        Write("scenes/Broken.yaml", fmt::format(R"(
- {{name: "Row ${{n}}", repeat: {0}, use: row}}
- {{name: Last, NoSuchPart: {{}}}})",
                                                kRows));
        Restart();
        Screen::Resize(100, 200);
    }

    void Write(const std::string& file, std::string_view text) {
        const std::filesystem::path path = options.assetFolder + "/" + file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Frames, drawn or not, until the scene is loaded; how many it took.
    int FramesToLoad(std::string_view name, bool drawn) {
        int frames = 0;
        while (!Scenes::IsLoaded(name) && frames < 600) {
            PlayFrames();
            if (drawn) Renderer::BuildFrame();
            ++frames;
        }
        return frames;
    }
};

std::vector<std::string> InFileOrder() {
    std::vector<std::string> names{"First"};
    for (int n = 1; n <= kRows; ++n) {
        names.push_back(fmt::format("Row {}", n));
        names.push_back("Note");
    }
    return names;
}

// While frames are drawn, a scene is read a piece a frame and held out of sight meanwhile, so that no frame does all
// of it: nothing of it runs, nor can be found, until the whole has been read. It then comes to life as it would have
// at once, in the order of its file and with its references forwards.
TEST_F(SceneOpening, ALargeSceneIsReadOverSeveralDrawnFramesAndComesToLifeAsAtOnce) {
    Scenes::Load("Large");
    EXPECT_EQ(FramesToLoad("Large", false), 1) << "without frames, at once";
    EXPECT_EQ(*cameToLife, InFileOrder());
    Scenes::Close("Large");
    PlayFrames();
    cameToLife->clear();

    LoadAmidDrawnFrames("Large");
    EXPECT_TRUE(Scenes::IsLoading("Large"));
    EXPECT_FALSE(Scenes::IsLoaded("Large"));
    EXPECT_FALSE(FindObject("First"));
    EXPECT_THAT(*cameToLife, IsEmpty());

    EXPECT_GT(FramesToLoad("Large", true), 1);
    EXPECT_EQ(*cameToLife, InFileOrder());
    EXPECT_EQ(FindObject("First")->Get<OpeningProbe>()->last, FindObject(fmt::format("Row {}", kRows)));
    EXPECT_TRUE(PlayUntil([] {
        Renderer::BuildFrame();
        return Scenes::IsShown("Large");
    }));
}

// A scene closed while it is read is dropped: it never comes to life, its screen's `whenShown` never runs, and it
// opens again whole when asked for again.
TEST_F(SceneOpening, ASceneClosedWhileItIsReadNeverComesToLife) {
    Renderer::BuildFrame();
    int shown = 0;
    Scenes::LoadOver("Large", [&shown] { ++shown; });
    PlayFrames();
    Renderer::BuildFrame();
    ASSERT_TRUE(Scenes::IsLoading("Large"));
    Scenes::Close("Large");
    EXPECT_FALSE(Scenes::IsLoading("Large"));
    for (int i = 0; i < 30; ++i) {
        PlayFrames();
        Renderer::BuildFrame();
    }
    EXPECT_FALSE(Scenes::IsLoaded("Large"));
    EXPECT_THAT(*cameToLife, IsEmpty());
    EXPECT_EQ(shown, 0);

    Scenes::Load("Large");
    EXPECT_GT(FramesToLoad("Large", true), 1);
    EXPECT_EQ(*cameToLife, InFileOrder());
    EXPECT_EQ(FindObjects("First").size(), 1u);
}

// A fault far into a file read over frames is told, with the scene's name, and leaves nothing of the scene behind.
TEST_F(SceneOpening, AFaultFoundPartWayThroughTheReadingLeavesNoScene) {
    Renderer::BuildFrame();
    Scenes::Load("Broken");
    for (int i = 0; i < 60 && Scenes::IsLoading("Broken"); ++i) {
        PlayFrames();
        Renderer::BuildFrame();
    }
    EXPECT_FALSE(Scenes::IsLoading("Broken"));
    EXPECT_FALSE(Scenes::IsLoaded("Broken"));
    EXPECT_EQ(TakeExceptions(), 1);
    EXPECT_TRUE(Logged("the scene Broken"));
    EXPECT_TRUE(Logged("NoSuchPart"));
    EXPECT_FALSE(FindObject("Row 1"));
}

// A button that opens a screen must not open it twice: while frames are drawn, a scene asked for is read and held out
// of sight for a few frames, and what shows meanwhile takes no taps, as it is about to be covered.
TEST_F(SceneOpening, NothingTakesTapsWhileASceneIsOpening) {
    LoadScene(
        "- {name: Canvas, Canvas: {referenceSize: [100, 200]}, children: [{name: Go, rect: {size: 50},"
        " TapCount: {}, Button: {onClick: [TapCount.Count]}}]}");
    const Ref<TapCount> go = FindObject("Go")->Get<TapCount>();
    const auto tap = [this] {
        Input::FeedPointerDown({50, 100});
        PlayFrames();
        Renderer::BuildFrame();
        Input::FeedPointerUp({50, 100});
        PlayFrames();
        Renderer::BuildFrame();
    };
    Renderer::BuildFrame();
    tap();
    ASSERT_EQ(go->taps, 1);

    Scenes::Load("Large");
    EXPECT_EQ(UiProbe::Find("Go").problem, "still coming in") << "asked for";
    int frames = 0;
    for (; !Scenes::IsShown("Large") && frames < 600; ++frames) {
        tap();
        EXPECT_EQ(go->taps, 1) << "after " << frames << " frames, loading " << Scenes::IsLoading("Large");
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(UiProbe::Find("Go").problem, "");
    tap();
    EXPECT_EQ(go->taps, 2);
}

}  // namespace
