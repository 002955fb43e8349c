#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/data/asset_files.h"
#include "engine/data/object_reader.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace {

struct Scene {
    std::string name;
    Ref<Object> root;
    bool loaded = false;
    bool closing = false;
    bool shown = true;
    std::function<void()> whenShown;  // run once, as the first frame that draws it is built
};

struct Pending {
    std::string name;
    std::function<void()> whenShown;
};

struct Stack {
    std::vector<Scene> scenes;
    std::vector<Pending> toLoad;
    bool holding = false;
};
GameStatic<Stack> stack;

void RunWhenShown(Scene& scene) {
    if (std::function<void()> work = std::exchange(scene.whenShown, {})) RunGuarded(scene.root.Get(), work);
}

void Open(const std::string& name, const Node& objects, bool held, std::function<void()> whenShown = {}) {
    Object& root = Lifecycle::NewRoot(name, true);
    try {
        ReadScene(objects, root);
    } catch (...) {
        Lifecycle::Destroy(root);
        throw;
    }
    stack->scenes.push_back({.name = name, .root = &root, .shown = !held, .whenShown = std::move(whenShown)});
    Lifecycle::Refresh(root);
}

void StartOpenedScenes() {
    Lifecycle::RunStarts();
    for (std::size_t i = 0; i < stack->scenes.size(); ++i) {
        if (std::exchange(stack->scenes[i].loaded, true)) continue;
        RunGuarded(nullptr, [name = stack->scenes[i].name] { Scenes::loaded(name); });
        if (stack->scenes[i].shown) RunWhenShown(stack->scenes[i]);
    }
}

void CloseMarkedScenes() {
    std::vector<Scene> closing;
    std::ranges::copy_if(stack->scenes, std::back_inserter(closing), &Scene::closing);
    std::erase_if(stack->scenes, [](const Scene& scene) { return scene.closing; });
    if (closing.empty()) return;
    for (const Scene& scene : closing) Lifecycle::Destroy(*scene.root);
    Lifecycle::DeleteDestroyed();
    for (const Scene& scene : closing) RunGuarded(nullptr, [&] { Scenes::closed(scene.name); });
}

}  // namespace

void Scenes::Load(std::string_view name) { stack->toLoad.push_back({std::string(name), {}}); }

void Scenes::LoadOver(std::string_view name, std::function<void()> whenShown) {
    stack->toLoad.push_back({std::string(name), std::move(whenShown)});
}

void Scenes::Close(std::string_view name) {
    const auto open =
        std::ranges::find_if(stack->scenes, [&](const Scene& scene) { return scene.name == name && !scene.closing; });
    const auto pending = std::ranges::find(stack->toLoad, name, &Pending::name);
    if (pending != stack->toLoad.end()) {
        stack->toLoad.erase(pending);
    } else if (open != stack->scenes.end()) {
        open->closing = true;
    }
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(stack->scenes, [&](const Scene& scene) { return scene.name == name && scene.loaded; });
}

bool Scenes::IsShown(std::string_view name) {
    return std::ranges::any_of(stack->scenes,
                               [&](const Scene& scene) { return scene.name == name && scene.loaded && scene.shown; });
}

bool Scenes::IsLoading(std::string_view name) {
    return std::ranges::count(stack->toLoad, name, &Pending::name) > 0 ||
           std::ranges::any_of(stack->scenes, [&](const Scene& scene) { return scene.name == name && !scene.loaded; });
}

bool Scenes::Exists(std::string_view name) { return AssetFiles::Scenes().contains(name); }

std::vector<std::string> Scenes::Loaded() {
    std::vector<std::string> names;
    for (const Scene& scene : stack->scenes) {
        if (scene.loaded) names.push_back(scene.name);
    }
    return names;
}

std::vector<Ref<Object>> Scenes::TopObjects() {
    std::vector<Ref<Object>> objects;
    const auto add = [&](const Object& root) {
        objects.insert(objects.end(), root.ChildSpan().begin(), root.ChildSpan().end());
    };
    for (const Scene& scene : stack->scenes) add(*scene.root);
    add(Lifecycle::PersistentRoot());
    return objects;
}

void Scenes::LoadText(std::string_view name, std::string_view yaml) {
    Open(std::string(name), Node::Parse(yaml, name), false);
    StartOpenedScenes();
}

Object& SceneStack::DefaultRoot() {
    return stack->scenes.empty() ? Lifecycle::PersistentRoot() : *stack->scenes.front().root;
}

void SceneStack::ApplyChanges() {
    std::vector<Pending> toLoad = std::exchange(stack->toLoad, {});
    CloseMarkedScenes();
    for (auto& [name, whenShown] : toLoad) {
        try {
            if (!Scenes::Exists(name)) {
                Log::Error("There is no scene named " + name);
            } else {
                Open(name, AssetFiles::Scene(name), stack->holding, std::move(whenShown));
            }
        } catch (...) {
            Log::CaughtException("the scene " + name);
        }
    }
    StartOpenedScenes();
}

void SceneStack::HoldNewScenes() { stack->holding = true; }

bool SceneStack::AnyHeld() {
    return std::ranges::any_of(stack->scenes, [](const Scene& scene) { return !scene.shown; });
}

bool SceneStack::IsHeld(const Object* root) {
    return std::ranges::any_of(stack->scenes,
                               [root](const Scene& scene) { return !scene.shown && scene.root.Get() == root; });
}

void SceneStack::ShowHeld() {
    std::vector<Ref<Object>> shownNow;
    for (Scene& scene : stack->scenes) {
        if (!std::exchange(scene.shown, true)) shownNow.push_back(scene.root);
    }
    // What they run may open or close scenes.
    for (const Ref<Object>& root : shownNow) {
        const auto scene = std::ranges::find(stack->scenes, root, &Scene::root);
        if (scene != stack->scenes.end() && !scene->closing) RunWhenShown(*scene);
    }
}
