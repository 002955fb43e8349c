/*
 * Opens each page of a gallery scene at several screen shapes and checks that its labels fit, that
 * their type is large enough and that a way out can be reached. Pages are shown one at a time, so
 * that each is measured alone.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/data/assets.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "ui_test.h"

namespace {

using UiKit = UiTest;

void ExpectLabelsToFit() {
    for (const Ref<Label> label : FindAll<Label>()) {
        const Rect box = label->object->LocalBounds();
        // Measures the text in the label's own box; the one unit of slack below absorbs rounding.
        const TextLayout& layout = label->LayoutIn(box);
        EXPECT_LE(layout.Size().x, box.Size().x + 1) << label->text;
        EXPECT_GE(layout.FontSize(), 30) << label->text;
    }
}

// With GALLERY set to a folder, it also leaves a picture of each page there.
TEST_F(UiKit, TheGalleryIsLegibleAndCanBeLeftOnEveryShapeOfScreen) {
    std::stringstream gallery;
    gallery << std::ifstream(Assets::PathOf("../tests/engine/ui/gallery.yaml")).rdbuf();
    LoadScene(gallery.str());
    // A file that can't be read gives an empty text, and without this check the loop would then
    // pass without testing anything.
    ASSERT_FALSE(Scenes::TopObjects().empty());
    for (const Ref<Object> page : Scenes::TopObjects()) {
        page->SetActive(true);
        // Width to height is 9:16, 3:4 and 3:7.
        for (const auto& [width, height] : {std::pair(540, 960), {600, 800}, {432, 1008}}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", page->Name(), width, height));
            Screen::Resize(width, height);
            PlayFrames(3);
            ExpectLabelsToFit();
            EXPECT_TRUE(UiProbe::Find("Back").IsReachable() || UiProbe::Find("Close").IsReachable());
            if (const char* folder = std::getenv("GALLERY")) {
                // The three widths differ, so the pictures of one page don't overwrite each other.
                Renderer::SavePicture(fmt::format("{}/{}_{}.png", folder, page->Name(), width));
            }
        }
        page->SetActive(false);
    }
}

}  // namespace
