// Keeps rasterised pictures and glyphs, packed into a few large pages so that a frame needs few draw calls.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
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

    // `rasterise` returns the Bitmap, and is only called when it is not kept. It may run on another thread, so it
    // owns what it captures and reads only what nothing changes meanwhile.
    template <class Rasterise>
    static const AtlasRegion& Get(const AtlasKey& key, const Rasterise& rasterise) {
        const AtlasRegion* kept = Find(key);
        return kept ? *kept : Missing(key, rasterise);
    }
    static const AtlasRegion& White();

    // Until the end, what is missing is queued to be rasterised on other threads, all at once, and given as a
    // region of no page. True at the end when something was: the frame is then drawn again, and each picture waited
    // for where it is met.
    static void BeginGathering();
    static bool EndGathering();
    // Rasterises a picture that is not needed yet on the workers, while no frame waits for them. It is kept from the
    // first frame after it is done, within the budget; when `hold`, also while unseen, until as many Releases.
    static void Prepare(const AtlasKey& key, std::function<Bitmap()> rasterise, bool hold = false);
    static void Release(const AtlasKey& key);
    // When `wanted` is not kept and `standIn`, another size of the same picture, is: has `wanted` rasterised on the
    // workers, ahead of what is prepared, and gives the region of `standIn`. Null otherwise, and in a `still` frame,
    // which waits for what it draws.
    static const AtlasRegion* StandIn(const AtlasKey& wanted, const AtlasKey& standIn,
                                      std::function<Bitmap()> rasterise);
    // How many frames in a row were drawn with every picture kept: a screen that has settled.
    static int SettledFrames();

    // False while a source is drawn at another size each frame, when its exact size is not worth rasterising.
    static bool IsAtRest(int source, Vec2 pixels);
    // The size to use then: one of two for each doubling.
    static float SizeStep(float pixels);
    // The next of those sizes above one of them.
    static float StepAbove(float step);
    // How many times larger than anything of it in the frame before a source is drawn; 0 when it was not drawn.
    static float Growth(int source, float longestPixels);

    static std::size_t BytesKept();
    // Shared pages made of fresh memory on the game's thread, each some 4,000 pages faulted in by its frame. Once a
    // page is half filled, a worker makes the memory of the next.
    static int PagesMadeFresh();

    // A picture that the frame last built had to wait for, rasterised then or finished by a worker meanwhile.
    struct Wait {
        AtlasKey key;
        double seconds;
    };
    static std::span<const Wait> Waits();

private:
    static const AtlasRegion* Find(const AtlasKey& key);
    static const AtlasRegion& Missing(const AtlasKey& key, std::function<Bitmap()> rasterise);
    static void Queue(const AtlasKey& key, std::function<Bitmap()> rasterise, bool soon);
    static const AtlasRegion& Add(const AtlasKey& key, Bitmap padded);
};
