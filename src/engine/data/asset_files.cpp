#include "engine/data/asset_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/data/assets.h"
#include "engine/data/node_pack.h"
#include "engine/scene/engine.h"

namespace fs = std::filesystem;

namespace {

// What the build parsed ahead, beside the executable.
const NodePack& BuiltPack() {
    static std::map<std::string, NodePack, std::less<>> packs;
    const std::string& folder = Engine::Options().builtFolder;
    auto pack = packs.find(folder);
    if (pack == packs.end()) {
        pack = packs.emplace(folder, folder.empty() ? NodePack() : NodePack::Open(folder + "/" + kAssetPack)).first;
    }
    return pack->second;
}

// Whether a file exists, from one listing of its top folder: most of the names that a lookup tries do not, and asking
// the disk for each of them cost more than the listing. Like the parsed files, it may outlast an engine.
bool IsListed(std::string_view relative) {
    static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> listings;  // by the folder's path
    const std::string_view top = relative.substr(0, relative.find('/'));
    const std::string root = Assets::PathOf(top);
    auto listing = listings.find(root);
    if (listing == listings.end()) {
        std::set<std::string, std::less<>> files;
        for (const std::string& name : AssetFiles::Names(top)) files.insert(fmt::format("{}/{}.yaml", top, name));
        listing = listings.emplace(root, std::move(files)).first;
    }
    return listing->second.contains(relative);
}

// Parsed files are never changed, so they may outlast an engine.
const Node* Parsed(const std::string& relative) {
    static std::map<std::string, std::optional<Node>> files;
    const std::string path = Assets::PathOf(relative);
    auto entry = files.find(path);
    if (entry == files.end()) {
        std::optional<Node> node;
        std::ifstream stream;
        if (IsListed(relative)) stream.open(path);
        if (stream.is_open()) {
            const std::string text = (std::ostringstream() << stream.rdbuf()).str();
            node = BuiltPack().Find(relative, text);
            if (!node) node = Node::Parse(text, "assets/" + relative);
        }
        entry = files.emplace(path, std::move(node)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& AssetFiles::Scenes() {
    static std::map<std::string, std::map<std::string, std::string, std::less<>>> byFolder;
    const auto [entry, isNew] = byFolder.try_emplace(Assets::PathOf("scenes"));
    if (!isNew) return entry->second;
    for (const std::string& name : Names("scenes")) {
        const std::string path = "scenes/" + name + ".yaml";
        if (!entry->second.emplace(name.substr(name.rfind('/') + 1), path).second) {
            throw AssetError(fmt::format("assets/{}: another scene has this name", path));
        }
    }
    return entry->second;
}

const Node& AssetFiles::Scene(std::string_view name) {
    const auto entry = Scenes().find(name);
    const Node* scene = entry == Scenes().end() ? nullptr : Parsed(entry->second);
    if (!scene) throw AssetError(fmt::format("there is no scene \"{}\"", name));
    return *scene;
}

namespace {

const Node* FindParsed(std::string_view folder, std::string_view name) {
    if (const Node* file = Parsed(fmt::format("{}/{}.yaml", folder, name))) return file;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const Node* table = Parsed(fmt::format("{}/{}.yaml", folder, name.substr(0, slash)));
    return table ? table->Find(name.substr(slash + 1)) : nullptr;
}

}  // namespace

// A scene looks its templates up a thousand times and more, most of them by a few names: each answer is kept, by the
// assets' folder and the name, as the parsed files it points into are.
const Node* AssetFiles::Find(std::string_view folder, std::string_view name) {
    static std::unordered_map<std::string, const Node*> found;
    std::string key = Engine::Options().assetFolder;
    key.append(1, '\0').append(folder).append(1, '/').append(name);
    const auto entry = found.find(key);
    if (entry != found.end()) return entry->second;
    const Node* node = FindParsed(folder, name);
    found.emplace(std::move(key), node);
    return node;
}

std::vector<std::string> AssetFiles::Names(std::string_view folder) {
    const fs::path root = Assets::PathOf(folder);
    std::vector<std::string> names;
    if (!fs::is_directory(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".yaml") continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    std::ranges::sort(names);
    return names;
}
