// The characters' master drawings, with their distance fields, made at build time so that a launch reads them in
// place of working them out. A pack is made from one face at one master size, told by `source`, and is used only with
// exactly that: a pack that is missing, damaged, of another version or of another source is ignored, and so is a
// drawing whose bytes do not match their hash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/distance_field.h"

// The pack that the build writes beside the executable.
inline constexpr char kGlyphPack[] = "glyphs.pack";

class GlyphPack {
public:
    struct Master {
        char32_t code = 0;
        Vec2 penInField;  // pixels from the field's top left
        DistanceField field;
    };

    static void Write(const std::vector<Master>& masters, std::uint64_t source, const std::string& path);
    // An empty pack when the file is missing, damaged or made from another source.
    static GlyphPack Open(const std::string& path, std::uint64_t source);

    // Its field lies in the mapped pack, which it keeps.
    std::optional<Master> Find(char32_t code) const;
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        Vec2 penInField;
        int width = 0, height = 0;
        const float* distances = nullptr;
        std::uint64_t hash = 0;
    };

    std::shared_ptr<const void> mapping;
    std::unordered_map<char32_t, Entry> entries;
};
