/*
 * Turns names given by code into the same nodes that a file would yield, so that lookups from code
 * and from YAML share one reading path. CheckAll runs over the data files, the templates and the
 * scenes, and collects the message of each AssetError thrown inside a check, so one broken asset
 * does not hide the next.
 */
#include "engine/data/assets.h"

#include <algorithm>

#include "engine/data/asset_files.h"
#include "engine/data/object_reader.h"
#include "engine/data/template_expansion.h"
#include "engine/data/value_reader.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"

namespace {

Node AskedByCode(std::string_view name) {
    return {.kind = Node::Kind::Text, .text = std::string(name), .file = "code"};
}

void CheckScene(const std::string& name) {
    // The scene is built under a temporary root, which is destroyed once the reading succeeds.
    Object& root = Lifecycle::NewRoot(name, false);
    ReadScene(AssetFiles::Scene(name), root);
    root.Destroy();
}

// A template may refer to what only its users have, so its fields are checked where it is used.
void CheckTemplates(const std::string& fileName) {
    // The name has to come from AssetFiles::Names, because the result is dereferenced at once.
    const Node& file = *AssetFiles::Find("templates", fileName);
    const auto expand = [&](const std::string& name) {
        Node object;
        object.Set("use", AskedByCode(name));
        ExpandObject(std::move(object));
    };
    // A "name" or "use" at the top marks the whole file as one template. Otherwise each entry is a
    // template of its own, called FILE/KEY.
    if (file.Find("name") || file.Find("use")) return expand(fileName);
    for (const Node& entry : file.items) expand(fileName + "/" + entry.key);
}

}  // namespace

void Assets::Read(const ValueType& type, void* value, std::string_view name) {
    ReadValue(type, value, AskedByCode(name));
}

Ref<Object> Assets::Template(std::string_view name) { return &ReadTemplate(name, AskedByCode(name)); }

void Assets::ReadYaml(const ValueType& type, void* value, std::string_view yaml) {
    ReadValue(type, value, Node::Parse(yaml, "text"));
}

std::string Assets::PathOf(std::string_view relative) {
    return Engine::Options().assetFolder + "/" + std::string(relative);
}

std::vector<std::string> Assets::CheckAll() {
    std::vector<std::string> problems;
    const auto check = [&](auto work) {
        try {
            work();
        } catch (const AssetError& error) {
            // Several scenes may run into the same broken template; its message is listed once.
            if (std::ranges::find(problems, error.what()) == problems.end()) problems.emplace_back(error.what());
        }
    };
    // Looking a data file up parses it, which is all that is checked here: its entries are not
    // read into records.
    for (const std::string& name : AssetFiles::Names("data")) check([&] { AssetFiles::Find("data", name); });
    for (const std::string& name : AssetFiles::Names("templates")) check([&] { CheckTemplates(name); });
    for (const auto& scene : AssetFiles::Scenes()) check([&] { CheckScene(scene.first); });
    return problems;
}
