// wildmarch-pack ASSETS OUTPUT parses the scenes, templates and tables once, at build time, into the pack that the
// game reads at launch in place of parsing them again.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/node_pack.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wildmarch-pack ASSETS OUTPUT\n");
        return 2;
    }
    try {
        const fs::path root = argv[1];
        std::vector<NodePack::File> files;
        for (const char* folder : {"scenes", "templates", "data"}) {
            if (!fs::is_directory(root / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                if (entry.path().extension() != ".yaml") continue;
                std::ifstream stream(entry.path(), std::ios::binary);
                files.push_back({.relative = entry.path().lexically_relative(root).generic_string(),
                                 .text = (std::ostringstream() << stream.rdbuf()).str()});
            }
        }
        std::ranges::sort(files, {}, &NodePack::File::relative);
        NodePack::Write(files, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wildmarch-pack: %s\n", error.what());
        return 1;
    }
}
