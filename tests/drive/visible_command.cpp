// How much of an object the player sees: "visible NAME".
#include <fmt/core.h>

#include "drive/driver.h"
#include "drive/target.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace {

Object* ActiveEndingIn(Object& object, const std::string& ending) {
    if (!object.IsActive()) return nullptr;
    if (("/" + object.Path()).ends_with(ending)) return &object;
    for (Object* child : object.ChildSpan()) {
        if (Object* found = ActiveEndingIn(*child, ending)) return found;
    }
    return nullptr;
}

// The share of the pixels of the object's own pictures and its children's that shows in the finished frame.
void Visible(Driver&, const Line& line) {
    const std::string& name = line.Word(0);
    Object* found = nullptr;
    for (const Ref<Object>& top : Scenes::TopObjects()) {
        if ((found = ActiveEndingIn(*top, "/" + name))) break;
    }
    if (!found) Driver::Fail("no active object's path ends with " + name);
    const Object& object = *found;
    const std::optional<float> share =
        Renderer::ShareShown([&object](const Object& drawer) { return drawer.IsInside(object); });
    const std::string shown = fmt::format("{:.2f}", share.value_or(0));
    fmt::print("visible {} = {}\n", name, shown);
    if (line.Count() > 1 && !Holds(shown, line.Word(1), line.Word(2))) Driver::Fail("it is " + shown);
}

const DriveCommand visible{"visible", "NAME [RELATION SHARE]", Visible};

}  // namespace
