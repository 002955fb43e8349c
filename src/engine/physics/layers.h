// Which layers meet. The game's table is assets/data/physics_layers.yaml; an object's `layer` is one of its layers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/describe.h"

inline constexpr int kLayerCount = 32;

// Every layer meets every other unless it is listed here. A pair counts both ways round.
struct LayerTable {
    using Pairs = std::map<std::string, std::vector<std::string>>;

    std::map<std::string, int> layers;
    Pairs ignores;     // pass through each other, unreported
    Pairs unreported;  // push each other, but no component hears of it

    DESCRIBE_RECORD(LayerTable, FIELDS(layers, ignores, unreported))
};

// A set of layers; at first, all. Assets write names or numbers with spaces between them: "Wall Obstacle".
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask FromText(std::string_view names);
    std::string ToText() const;

    bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};

// One layer, as assets write it: by name or by number.
struct LayerId {
    int number = 0;

    static LayerId FromText(std::string_view name);
    std::string ToText() const { return std::to_string(number); }
};

class Layers {
public:
    // Throws when the table has no such layer.
    static int Named(std::string_view name);
    // Takes the place of the game's table, for contacts that begin from now on.
    static void Use(const LayerTable& table);

    static LayerMask MetBy(int layer);
    static LayerMask ReportedTo(int layer);
};
