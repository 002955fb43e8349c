/*
 * Turns the layer table into two bit matrices, one for which layers meet and one for which are
 * reported, and answers lookups from them. The table is loaded at the first lookup unless Use has
 * already set one.
 */
#include "engine/physics/layers.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/base/game_static.h"
#include "engine/data/assets.h"
#include "engine/text/strings.h"

namespace {

using Matrix = std::array<LayerMask, kLayerCount>;

struct Rules {
    std::map<std::string, int> numbers;
    Matrix meets, reports;
};

GameStatic<std::optional<Rules>> current;

const Rules& CurrentRules() {
    if (!*current) Layers::Use(*Assets::Load<LayerTable>("physics_layers"));
    return **current;
}

int Checked(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::runtime_error(fmt::format("There is no layer {}", layer));
    return layer;
}

int NumberOf(const std::map<std::string, int>& numbers, std::string_view name) {
    // Names win over numbers: a layer named "5" with number 9 gives 9.
    if (const auto found = numbers.find(std::string(name)); found != numbers.end()) return Checked(found->second);
    int number = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
    // The whole text must be a number, so "7" is read as 7, while "7a" and an empty text throw.
    if (error != std::errc() || end != name.end()) throw std::runtime_error(fmt::format("There is no layer {}", name));
    return Checked(number);
}

Matrix AllBut(const LayerTable::Pairs& pairs, const std::map<std::string, int>& numbers) {
    Matrix matrix;
    for (const auto& [name, others] : pairs) {
        const int first = NumberOf(numbers, name);
        for (const std::string& other : others) {
            const int second = NumberOf(numbers, other);
            // Rows start with all bits set. For layers 1 and 3, row 1 loses bit 3 and row 3 loses
            // bit 1, so the listing works from either side.
            matrix[first].bits &= ~LayerMask::Of(second).bits;
            matrix[second].bits &= ~LayerMask::Of(first).bits;
        }
    }
    return matrix;
}

}  // namespace

LayerMask LayerMask::FromText(std::string_view names) {
    // Starts from no layers, unlike a default mask, so an empty text gives an empty set.
    LayerMask mask{0};
    for (const std::string& name : SplitNonEmpty(names, ' ')) mask.bits |= Of(Layers::Named(name)).bits;
    return mask;
}

std::string LayerMask::ToText() const {
    std::vector<std::string> numbers;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Writes numbers, which FromText also accepts: bits 0 and 2 give "0 2".
        if (Has(layer)) numbers.push_back(std::to_string(layer));
    }
    return Join(numbers, " ");
}

LayerId LayerId::FromText(std::string_view name) { return {Layers::Named(name)}; }

int Layers::Named(std::string_view name) { return NumberOf(CurrentRules().numbers, name); }

// The new rules are built in full before they are assigned, so a table with an unknown layer
// throws and leaves the old rules in force.
void Layers::Use(const LayerTable& table) {
    *current = Rules{table.layers, AllBut(table.ignores, table.layers), AllBut(table.unreported, table.layers)};
}

// Throws for a layer outside 0 to 31; figures clamp theirs beforehand.
LayerMask Layers::MetBy(int layer) { return CurrentRules().meets.at(layer); }

LayerMask Layers::ReportedTo(int layer) { return CurrentRules().reports.at(layer); }
