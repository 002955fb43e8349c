// Keeps rasterised pictures and glyphs, packed into a few large pages so that a frame needs few draw calls.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

struct AtlasPage {
    struct Area {
        int x, y, width, height;
    };

    Bitmap bitmap;
    std::vector<Area> written;  // only grows, so that a texture can catch up from where it last looked
};

struct AtlasRegion {
    std::shared_ptr<const AtlasPage> page;
    Vec2 corner, extent;  // in the page's texture coordinates, from the picture's lower left
};

struct AtlasKey {
    int source;  // a sprite's id, or a character's code negated
    int width, height, variant;

    bool operator==(const AtlasKey&) const = default;
};

class Atlas {
public:
    static constexpr int kLargestSide = 2046;
    static constexpr std::size_t kBudget = 48 << 20;  // bytes of pictures that are kept though out of sight

    // Regions are valid until this is next called. In a `still` frame everything counts as at rest.
    static void BeginFrame(bool still);

    // `rasterise` returns the Bitmap, and is only called when it is not kept.
    static const AtlasRegion& Get(const AtlasKey& key, const auto& rasterise) {
        const AtlasRegion* kept = Find(key);
        return kept ? *kept : Add(key, rasterise());
    }
    static const AtlasRegion& White();

    // False while a source is drawn at another size each frame, when its exact size is not worth rasterising.
    static bool IsAtRest(int source, Vec2 pixels);
    // The size to use then: one of two for each doubling.
    static float SizeStep(float pixels);

    static std::size_t BytesKept();

private:
    static const AtlasRegion* Find(const AtlasKey& key);
    static const AtlasRegion& Add(const AtlasKey& key, const Bitmap& bitmap);
};
