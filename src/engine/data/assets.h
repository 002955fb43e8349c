// Tables and templates by name. "combat/enemies/crab" is the file combat/enemies/crab.yaml or, failing that, the entry
// `crab` of combat/enemies.yaml. See docs/assets.md.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/describe.h"
#include "engine/scene/ref.h"

class Object;

// Names the file and the line.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Assets {
public:
    // A record from assets/data. It is read once; everyone who names it shares it.
    template <class T>
    static Shared<T> Load(std::string_view name) {
        Shared<T> record;
        Read(TypeOf<Shared<T>>(), &record, name);
        return record;
    }
    // Every entry of a file, in its order.
    template <class T>
    static std::vector<Shared<T>> LoadAll(std::string_view file) {
        std::vector<Shared<T>> records;
        Read(TypeOf<std::vector<Shared<T>>>(), &records, std::string(file) + "/*");
        return records;
    }
    // The dormant object of assets/templates, to be given to Instantiate.
    static Ref<Object> Template(std::string_view name);

    // Sets any described value from YAML, as a scene file would.
    static void ReadYaml(const ValueType& type, void* value, std::string_view yaml);
    // The full path of something below assets/.
    static std::string PathOf(std::string_view relative);
    // Builds every scene and template, without running them, and returns what is wrong.
    static std::vector<std::string> CheckAll();

private:
    static void Read(const ValueType& type, void* value, std::string_view name);
};
