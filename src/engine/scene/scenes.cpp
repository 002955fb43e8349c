#include "engine/scene/scenes.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/data/asset_files.h"
#include "engine/data/object_reader.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace {

// While frames are drawn, a large scene is read over a few frames, which it would spend held back from them anyway
// (see SceneStack::HoldNewScenes), rather than in one long one. Each frame reads some objects and components at once,
// so that a small scene still opens in the frame after it is asked for, and then more of them one by one while its time
// for reading lasts.
constexpr int kReadAtOnce = 40;
constexpr auto kReadingTime = std::chrono::microseconds(4000);

struct Scene {
    std::string name;
    Ref<Object> root;
    bool loaded = false;
    bool closing = false;
    bool shown = true;
    bool fresh = false;               // held, and read in this frame: its pictures are asked for from the next
    std::function<void()> whenShown;  // run once, as the first frame that draws it is built
};

struct Pending {
    std::string name;
    std::function<void()> whenShown;
};

// A scene whose file is being read into objects, which no step or search reaches yet.
struct Opening {
    std::string name;
    Ref<Object> root;
    SceneReader reader;
    std::function<void()> whenShown;
    bool read = false;
};

struct Stack {
    std::vector<Scene> scenes;
    std::vector<Pending> toLoad;
    std::vector<Opening> opening;  // the oldest first, and read in that order
    bool holding = false;
};
GameStatic<Stack> stack;

void RunWhenShown(Scene& scene) {
    if (std::function<void()> work = std::exchange(scene.whenShown, {})) RunGuarded(scene.root.Get(), work);
}

void BeginOpening(const std::string& name, const Node& objects, std::function<void()> whenShown) {
    Object& root = Lifecycle::NewRoot(name, true);
    try {
        stack->opening.push_back({name, &root, SceneReader(objects, root), std::move(whenShown)});
    } catch (...) {
        Lifecycle::Destroy(root);
        throw;
    }
}

void Open(std::string name, Object& root, std::function<void()> whenShown, bool held) {
    stack->scenes.push_back(
        {.name = std::move(name), .root = &root, .shown = !held, .fresh = held, .whenShown = std::move(whenShown)});
    Lifecycle::Refresh(root);
}

// The oldest scene's first. A scene read within the frame's first few objects comes to life at once, as do any small
// ones after it; one whose reading took longer comes to life at the start of the next frame, which reads nothing more,
// so that no frame both reads for its time and brings a large scene to life. A scene whose reading fails is left out.
void ReadOpenings(bool spread) {
    const auto end = std::chrono::steady_clock::now() + kReadingTime;
    int work = spread ? kReadAtOnce : std::numeric_limits<int>::max();
    while (!stack->opening.empty()) {
        Opening& opening = stack->opening.front();
        const bool readBefore = opening.read;
        try {
            while (!opening.read && !(opening.read = opening.reader.Advance(work))) {
                if (std::chrono::steady_clock::now() >= end) return;
                work = 1;
            }
        } catch (...) {
            Log::CaughtException("the scene " + opening.name);
            Lifecycle::Destroy(*opening.root);
            stack->opening.erase(stack->opening.begin());
            continue;
        }
        if (spread && !readBefore && work <= 0) return;
        Opening done = std::move(opening);
        stack->opening.erase(stack->opening.begin());
        Open(std::move(done.name), *done.root, std::move(done.whenShown), stack->holding);
        if (spread && readBefore) return;
    }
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
    const auto opening = std::ranges::find(stack->opening, name, &Opening::name);
    if (opening != stack->opening.end()) {
        Lifecycle::Destroy(*opening->root);
        stack->opening.erase(opening);
        return;
    }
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
           std::ranges::count(stack->opening, name, &Opening::name) > 0 ||
           std::ranges::any_of(stack->scenes, [&](const Scene& scene) { return scene.name == name && !scene.loaded; });
}

bool Scenes::AnyOpening() { return !stack->toLoad.empty() || !stack->opening.empty() || SceneStack::AnyHeld(); }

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
    Object& root = Lifecycle::NewRoot(std::string(name), true);
    try {
        ReadScene(Node::Parse(yaml, name), root);
    } catch (...) {
        Lifecycle::Destroy(root);
        throw;
    }
    Open(std::string(name), root, {}, false);
    StartOpenedScenes();
}

Object& SceneStack::DefaultRoot() {
    return stack->scenes.empty() ? Lifecycle::PersistentRoot() : *stack->scenes.front().root;
}

void SceneStack::ApplyChanges() {
    for (Scene& scene : stack->scenes) scene.fresh = false;
    std::vector<Pending> toLoad = std::exchange(stack->toLoad, {});
    CloseMarkedScenes();
    for (auto& [name, whenShown] : toLoad) {
        try {
            if (!Scenes::Exists(name)) {
                Log::Error("There is no scene named " + name);
            } else {
                BeginOpening(name, AssetFiles::Scene(name), std::move(whenShown));
            }
        } catch (...) {
            Log::CaughtException("the scene " + name);
        }
    }
    ReadOpenings(stack->holding);
    StartOpenedScenes();
}

void SceneStack::HoldNewScenes() { stack->holding = true; }

bool SceneStack::AnyHeld() {
    return std::ranges::any_of(stack->scenes, [](const Scene& scene) { return !scene.shown; });
}

bool SceneStack::AnyGathered() {
    return std::ranges::any_of(stack->scenes, [](const Scene& scene) { return !scene.shown && !scene.fresh; });
}

bool SceneStack::IsHeld(const Object* root) {
    return std::ranges::any_of(stack->scenes,
                               [root](const Scene& scene) { return !scene.shown && scene.root.Get() == root; });
}

bool SceneStack::IsGathered(const Object* root) {
    return std::ranges::any_of(
        stack->scenes, [root](const Scene& scene) { return !scene.shown && !scene.fresh && scene.root.Get() == root; });
}

void SceneStack::ShowHeld(bool all) {
    std::vector<Ref<Object>> shownNow;
    for (Scene& scene : stack->scenes) {
        if (scene.shown || (scene.fresh && !all)) continue;
        scene.shown = true;
        shownNow.push_back(scene.root);
    }
    // What they run may open or close scenes.
    for (const Ref<Object>& root : shownNow) {
        const auto scene = std::ranges::find(stack->scenes, root, &Scene::root);
        if (scene != stack->scenes.end() && !scene->closing) RunWhenShown(*scene);
    }
}
