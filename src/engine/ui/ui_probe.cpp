/*
 * Answers what can be read and tapped by asking the list and hit test of shown_objects. A Survey
 * takes the list once, so that an object's text, its problem and its rivals are judged at the same
 * moment. UiProbe's functions each make a fresh one or a fresh list, and keep neither after they
 * return.
 */
#include "engine/ui/ui_probe.h"

#include "engine/platform/log_console.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shown_objects.h"

namespace {

constexpr float kFaintestText = 0.05f;  // alpha

// The label's alpha counts together with what it inherits: 0.2 under a group of 0.2 gives 0.04 and
// is not read. A label that is only partly inside its clip still counts.
std::string VisibleTextOf(const ShownObject& shown) {
    const Label* label = RunningOn<Label>(*shown.object);
    if (!label || label->color.a * shown.tint.a < kFaintestText) return "";
    return !shown.IsClippedAway() && shown.clip.Overlaps(shown.ScreenBounds()) ? label->PlainText() : "";
}

// The UI as it stands at one moment.
class Survey {
public:
    // Holds plain pointers into the scene, so a Survey should live no longer than one query.
    const std::vector<ShownObject> shown = ShownObjects();

    TapTarget Check(Ref<Object> object) const {
        const Vec2 point = object->WorldBounds().Center();
        return {object, FirstTextOn(*object), point, ProblemAt(*object, point)};
    }

private:
    std::string FirstTextOn(const Object& object) const {
        // The list runs back to front, so of several texts the rearmost is taken.
        for (const ShownObject& entry : shown) {
            if (!entry.object->IsInside(object)) continue;
            if (std::string text = VisibleTextOf(entry); !text.empty()) return text;
        }
        return "";
    }

    // The first reason that applies wins, from the object not being listed to something lying over
    // it. An empty string means that the tap arrives.
    std::string ProblemAt(const Object& object, Vec2 point) const {
        const auto entry = std::ranges::find(shown, &object, &ShownObject::object);
        if (entry == shown.end()) return "hidden";
        if (!Screen::Bounds().Contains(point)) return "off the screen";
        if (!entry->clip.Contains(point)) return "scrolled out of view";

        const Ref<Object> hit = HitAmong(shown, point);
        const Ref<Object> receiver = PressReceiverOf(hit);
        const Ref<Object> own = PressReceiverOf(&object);
        // Equal receivers cover a label inside its button; IsInside covers a card with a button at
        // its centre. The test for an empty receiver comes first, since two empty ones would
        // compare equal.
        if (receiver && (receiver == own || receiver->IsInside(object))) {
            // The receiver is known to exist, so an empty answer here can only mean that it is
            // arriving or a scene is opening.
            if (!ArrivedReceiverOf(shown, hit)) return std::string(TapTarget::kArriving);
            const Control* control = RunningOn<Control>(*receiver);
            // A press handler that is no Control has nothing to disable it, and passes.
            return control && !control->IsInteractable() ? "not interactable" : "";
        }
        // Later in the list is further in front. A hit behind the object means that the object
        // lets taps through, and so covers nothing up.
        const bool inFront = hit && std::ranges::find(shown, hit.Get(), &ShownObject::object) > entry;
        return inFront && !hit->IsInside(object) ? "covered by " + hit->Path() : "takes no taps";
    }
};

}  // namespace

std::vector<std::string> UiProbe::VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownObject& shown : ShownObjects()) {
        // The log's own echo on the screen would read differently on every machine and match any awaited text.
        if (shown.object->GetInParents<LogConsole>()) continue;
        if (std::string text = VisibleTextOf(shown); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<TapTarget> UiProbe::Tappables() {
    const Survey survey;
    std::vector<TapTarget> targets;
    for (const ShownObject& shown : survey.shown) {
        if (!RunningOn<PressHandler>(*shown.object)) continue;
        TapTarget target = survey.Check(shown.object);
        if (target.IsReachable()) targets.push_back(std::move(target));
    }
    return targets;
}

TapTarget UiProbe::Find(std::string_view nameOrLabel) {
    const Survey survey;
    const std::vector<Ref<Object>> named = FindObjects(nameOrLabel);
    TapTarget frontmost;
    // From the front, so the first reachable match is the answer; failing that, the first match is
    // kept with its problem.
    for (auto shown = survey.shown.rbegin(); shown != survey.shown.rend(); ++shown) {
        const Label* label = RunningOn<Label>(*shown->object);
        const bool hasName = std::ranges::find(named, Ref<Object>(shown->object)) != named.end();
        if (!hasName && !(label && label->PlainText() == nameOrLabel)) continue;
        const TapTarget target = survey.Check(shown->object);
        if (target.IsReachable()) return target;
        if (!frontmost.object) frontmost = target;
    }
    if (frontmost.object) return frontmost;
    // A named object that gets here was not in the list, so Check reports it as hidden.
    return named.empty() ? TapTarget{.problem = "not there"} : survey.Check(named.front());
}

TapTarget UiProbe::Check(Ref<Object> object) { return Survey().Check(object); }
