// Pictures that the build rasterised ahead, as the first screen shows them at the window's own size, so that a launch
// copies them in place of rasterising them. Each is used only for the very drawing that it was rasterised from, at
// that size; a pack that is missing, damaged or of another version is ignored, and so is a picture whose pixels do not
// match their hash.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/bitmap.h"

// The pack that the build writes beside the executable.
inline constexpr char kPicturePack[] = "pictures.pack";

class PicturePack {
public:
    struct Rasterised {
        std::string svg;  // what it was rasterised from
        Bitmap bitmap;
    };

    static void Write(const std::vector<Rasterised>& pictures, const std::string& path);
    static PicturePack Open(const std::string& path);

    std::optional<Bitmap> Find(std::string_view svg, int width, int height) const;
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        const Pixel* pixels = nullptr;
        std::uint64_t hash = 0;  // of the pixels
    };

    std::shared_ptr<const void> mapping;
    std::map<std::tuple<int, int, std::uint64_t>, Entry> entries;  // by size, then the drawing's hash
};
