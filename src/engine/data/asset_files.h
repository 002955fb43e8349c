// Finds and parses the YAML files below assets/, each once. Internal to the loading of assets.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/node.h"

class AssetFiles {
public:
    // From a scene's name to its path below assets/.
    static const std::map<std::string, std::string, std::less<>>& Scenes();
    static const Node& Scene(std::string_view name);

    // The file FOLDER/NAME.yaml or else, with NAME as FILE/KEY, that entry of FOLDER/FILE.yaml; null if neither.
    static const Node* Find(std::string_view folder, std::string_view name);
    // The names of all files below a folder, as Find takes them, sorted.
    static std::vector<std::string> Names(std::string_view folder);
};
