// One guide at a time: a watch over the tutorial's hints, talks, hands and Skip button, checked after every frame.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "drive/driver.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shown_objects.h"
#include "menu/tutorial/tutorial_manager.h"

namespace {

constexpr float kFaintest = 0.05f;  // alpha below which a picture is not seen
constexpr float kOpaque = 0.9f;     // alpha from which a picture hides what lies below it

const Image* ImageOf(const ShownObject& entry) { return RunningOn<Image>(*entry.object); }

float AlphaOf(const ShownObject& entry) {
    const Image* image = ImageOf(entry);
    return image ? image->color.a * entry.tint.a : 0;
}

std::string SpriteOf(const ShownObject& entry) {
    const Image* image = ImageOf(entry);
    return image && image->sprite ? image->sprite.ToText() : "";
}

// What the frame shows of the UI, and whether a player sees a thing in it.
class Frame {
public:
    const std::vector<ShownObject> shown = ShownObjects();

    // On the screen, not faded or clipped away, and with nothing opaque drawn over its middle.
    bool Sees(std::size_t index) const {
        const ShownObject& entry = shown[index];
        const Rect bounds = entry.ScreenBounds();
        const Vec2 middle = bounds.Center();
        if (entry.tint.a < kFaintest || entry.IsClippedAway() || !entry.clip.Contains(middle)) return false;
        if (!Screen::Bounds().Contains(middle)) return false;
        for (std::size_t front = index + 1; front < shown.size(); ++front) {
            const ShownObject& over = shown[front];
            if (over.object->IsInside(*entry.object) || AlphaOf(over) < kOpaque || over.IsClippedAway()) continue;
            if (over.ScreenBounds().Contains(middle) && over.clip.Contains(middle)) return false;
        }
        return true;
    }

    Rect BoundsOf(const Object& object) const {
        const auto entry = std::ranges::find(shown, &object, &ShownObject::object);
        return entry == shown.end() ? Rect{} : entry->ScreenBounds();
    }

    std::vector<std::size_t> SeenPictures(const std::function<bool(const ShownObject&)>& which) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (AlphaOf(shown[i]) >= kFaintest && which(shown[i]) && Sees(i)) found.push_back(i);
        }
        return found;
    }

    std::size_t IndexOf(const Object& object) const {
        return static_cast<std::size_t>(std::ranges::find(shown, &object, &ShownObject::object) - shown.begin());
    }
};

bool IsGuidesScene(const Object& object) {
    const std::string scene = object.SceneName();
    return scene == SceneName::tutorialUI || scene == SceneName::dialog;
}

// The hint's bubble or the reveal's panel of each tutorial panel that shows.
std::vector<Ref<Object>> ShownFrames(const TutorialManager& tutorial) {
    std::vector<Ref<Object>> frames;
    for (const Ref<Object>& panel : tutorial.panelLists) {
        if (!panel || !panel->IsActive()) continue;
        for (const std::string_view part : {"Bubble", "Panel"}) {
            if (const Ref<Object> frame = panel->FindChild(part); frame && frame->IsActive()) frames.push_back(frame);
        }
    }
    return frames;
}

std::vector<std::string> Paths(const Frame& frame, const std::vector<std::size_t>& entries) {
    std::vector<std::string> paths;
    for (const std::size_t i : entries) paths.push_back(frame.shown[i].object->Path());
    return paths;
}

// What a player would frown at in this frame, or nothing.
std::string Frown() {
    const Ref<TutorialManager> tutorial = Find<TutorialManager>();
    if (!tutorial) return "";
    const Frame frame;

    const auto speakers = frame.SeenPictures([](const ShownObject& entry) {
        return IsGuidesScene(*entry.object) && SpriteOf(entry).ends_with("_portrait");
    });
    if (speakers.size() > 1) return "two guides speak at once: " + Join(Paths(frame, speakers), ", ");
    // A hint's face shows whole; a talk may let its speakers stand in from the edge.
    for (const std::size_t i : speakers) {
        const ShownObject& face = frame.shown[i];
        const Rect bounds = face.ScreenBounds(), screen = Screen::Bounds();
        const bool whole = screen.Contains(bounds.min) && screen.Contains(bounds.max);
        if (face.object->SceneName() == SceneName::tutorialUI && !whole)
            return "a guide's portrait is cut by the screen's edge: " + face.object->Path();
    }

    const auto hands = frame.SeenPictures([](const ShownObject& entry) { return SpriteOf(entry) == "ui/hand"; });
    if (hands.size() > 1) return "more than one hand points: " + Join(Paths(frame, hands), ", ");

    const std::vector<Ref<Object>> frames = ShownFrames(*tutorial);
    if (const Ref<Object> skip = tutorial->skipBtn ? tutorial->skipBtn->object : Ref<Object>()) {
        const std::size_t index = frame.IndexOf(*skip);
        const bool inHint = std::ranges::any_of(frames, [&](const Ref<Object>& hint) { return skip->IsInside(*hint); });
        if (index < frame.shown.size() && frame.Sees(index) && !inHint)
            return "the Skip shows with no hint: " + skip->Path();
    }

    // What the step lit: what it lifted above the overlay or into the panel, and the hands.
    for (const Ref<Object>& hint : frames) {
        const Rect bubble = frame.BoundsOf(*hint);
        std::vector<Ref<Object>> lit;
        if (tutorial->blackOverlay && tutorial->blackOverlay->IsActive()) {
            for (Object* child : tutorial->blackOverlay->ChildSpan()) lit.push_back(child);
        }
        for (Object* child : hint->Parent()->ChildSpan()) {
            if (child != hint.Get()) lit.push_back(child);
        }
        for (const std::size_t i : hands) lit.push_back(frame.shown[i].object);
        // A bare place that holds what was lit counts by what it holds.
        for (std::size_t i = 0; i < lit.size(); ++i) {
            if (RunningOn<Image>(*lit[i]) || RunningOn<Label>(*lit[i])) continue;
            for (Object* child : lit[i]->ChildSpan()) lit.push_back(child);
            lit[i] = {};
        }
        for (const Ref<Object>& item : lit) {
            if (!item || !item->IsActive()) continue;
            const Rect bounds = frame.BoundsOf(*item);
            // A whole screen's list lifted to be shown is seen around the bubble.
            const Vec2 size = bounds.Size(), screen = Screen::Size();
            if (size.x * size.y > screen.x * screen.y / 2) continue;
            if (bubble.Overlaps(bounds)) return fmt::format("{} covers what it lit, {}", hint->Path(), item->Path());
        }
    }
    return "";
}

// From now on, fails when, for more than a moment, two guides speak, a hint's portrait is cut by the screen's edge,
// more than one hand points, the tutorial's Skip shows outside a hint, or a hint's bubble lies over what its step lit.
// A step that hands over to the next one in the frame after may show both for that frame.
void Guides(Driver& driver, const Line&) {
    constexpr int kMoment = 3;  // frames
    driver.AfterEveryFrame([last = std::make_shared<std::pair<std::string, int>>()] {
        std::string frown = Frown();
        last->second = frown.empty() || frown != last->first ? 1 : last->second + 1;
        last->first = std::move(frown);
        if (!last->first.empty() && last->second >= kMoment) Driver::Fail(last->first);
    });
}

const DriveCommand guides("guides", "", Guides);

}  // namespace
