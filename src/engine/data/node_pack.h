// The asset files parsed ahead, at build time, so that a launch reads them without parsing YAML. Each entry keeps a
// hash of the text it was parsed from, and is used only for that very text: a file changed since the build is parsed
// again. A pack that is missing, damaged or of another version is ignored. Internal to the loading of assets.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/node.h"

// The pack that the build writes beside the executable.
inline constexpr char kAssetPack[] = "assets.pack";

class NodePack {
public:
    struct File {
        std::string relative;  // below assets/, such as "templates/ui.yaml"
        std::string text;
    };

    // Parses the files and writes those that parse; a file with a mistake is left for the game to report.
    static void Write(const std::vector<File>& files, const std::string& path);
    // An empty pack when the file is missing or damaged.
    static NodePack Open(const std::string& path);

    // The file as Node::Parse would give it, if the pack holds it for exactly this text.
    std::optional<Node> Find(std::string_view relative, std::string_view text) const;
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::uint64_t textHash = 0;
        std::uint64_t bodyHash = 0;
        std::string_view body;
    };

    std::shared_ptr<const void> mapping;  // of the file, which `entries` point into
    std::map<std::string, Entry, std::less<>> entries;
};
