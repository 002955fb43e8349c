/*
 * Reads a PNG, a JPEG or an SVG into a picture and makes bitmaps of it at the sizes asked for.
 * Parse takes an SVG's size, borders and softest size from attributes of its root tag, found by
 * plain text search and not by an XML parser. Rasterise looks for an SVG in the built pack first
 * and draws it only when it is not there. A watcher, if one is set, hears of each SVG bitmap
 * drawn; it is shared by all threads and kept under a mutex.
 */
#include "engine/render/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <sstream>

#include "engine/render/picture_pack.h"
#include "engine/scene/engine.h"

namespace {

// "<svg ... ", without its closing bracket.
std::string_view RootTag(std::string_view svg) {
    const size_t start = svg.find("<svg");
    // Without "<svg" the start is npos, so this finds nothing either and the tag is empty.
    const size_t end = svg.find('>', start);
    return end == std::string_view::npos ? std::string_view() : svg.substr(start, end - start);
}

std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format("{}=", attribute);
    size_t at = tag.find(opening);
    while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(opening, at + 1);
    if (at == std::string_view::npos || at + opening.size() >= tag.size()) return {};

    // Skips the opening quote. Reading stops by itself at the closing one, so the rest of the tag
    // does no harm.
    std::string value(tag.substr(at + opening.size() + 1));
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

Vec2 SizeOf(std::string_view tag) {
    // A viewBox lists x, y, width and height, so "0 0 24 16" gives 24 by 16. It goes before the
    // width and height attributes, which count only without it.
    if (const auto box = NumbersOf(tag, "viewBox"); box.size() == 4) return {box[2], box[3]};
    const auto width = NumbersOf(tag, "width");
    const auto height = NumbersOf(tag, "height");
    return width.empty() || height.empty() ? Vec2() : Vec2(width[0], height[0]);
}

std::optional<Picture::Borders> BordersOf(std::string_view tag) {
    const auto slice = NumbersOf(tag, "data-slice");
    if (slice.size() == 1) return Picture::Borders{{slice[0], slice[0]}, {slice[0], slice[0]}};
    // "1 2 3 4" becomes {1, 4} and {3, 2}. Any count but one or four means no borders.
    if (slice.size() == 4) return Picture::Borders{{slice[0], slice[3]}, {slice[2], slice[1]}};
    return std::nullopt;
}

// The drawing then fills its pixels exactly, and no half-covered last row shows as a seam.
std::string StretchedTo(std::string svg, Vec2 ownSize, int width, int height) {
    const std::string_view tag = RootTag(svg);
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    // Without a viewBox a new width and height would only change the canvas and not scale the
    // drawing, so its own size becomes the viewBox.
    if (NumbersOf(tag, "viewBox").size() != 4) {
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", ownSize.x, ownSize.y);
    }
    // Of two attributes with one name, the rasteriser takes the later.
    const size_t end = tag.data() - svg.data() + tag.size() - (tag.ends_with('/') ? 1 : 0);
    return svg.insert(end, attributes);
}

// A drawing that names no white in any way, or names a colour in hex that is not white, is not white all over, or
// not worth rasterising to find out.
bool MayBeWhite(std::string_view svg) {
    std::string lower(svg);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (size_t at = lower.find('#'); at != std::string::npos; at = lower.find('#', at + 1)) {
        const size_t end = lower.find_first_not_of("0123456789abcdef", at + 1);
        const std::string_view hex = std::string_view(lower).substr(at + 1, end - at - 1);
        // Other lengths are not hex colours. "#fff" passes, while "#ff0" has a digit other than f
        // and settles it.
        const bool colour = hex.size() == 3 || hex.size() == 4 || hex.size() == 6 || hex.size() == 8;
        if (colour && hex.find_first_not_of('f') != std::string_view::npos) return false;
    }
    for (const std::string_view white : {"fff", "white", "255", "100%"}) {
        if (lower.find(white) != std::string::npos) return true;
    }
    return false;
}

// Only a short drawing can be, and two sizes of it tell.
bool IsPlainWhite(const Picture& picture) {
    constexpr size_t kLongest = 1024;
    if (picture.svg.empty() || picture.svg.size() > kLongest || !MayBeWhite(picture.svg)) return false;
    for (const int side : {16, 49}) {
        const Bitmap bitmap = picture.Rasterise(side, side);
        // A drawing that could not be rasterised comes back one pixel wide.
        if (bitmap.width != side) return false;
        for (const Pixel pixel : bitmap.pixels) {
            if (pixel != Pixel{255, 255, 255, 255}) return false;
        }
    }
    return true;
}

std::mutex watching;
std::function<void(const Picture&, const Bitmap&)> watcher;  // under `watching`

// Opened at the first picture rasterised; it may be on any thread.
const PicturePack& BuiltPack() {
    static const PicturePack pack = [] {
        const std::string& folder = Engine::Options().builtFolder;
        return folder.empty() ? PicturePack() : PicturePack::Open(folder + "/" + kPicturePack);
    }();
    return pack;
}

}  // namespace

std::optional<Picture> Picture::Parse(std::string bytes) {
    Picture picture;
    // The first bytes of a PNG and of a JPEG; anything else is taken for SVG text.
    if (bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8")) {
        picture.image = Bitmap::Decode(bytes);
        picture.size = Vec2(picture.image.width, picture.image.height);
    } else {
        picture.svg = std::move(bytes);
        picture.size = SizeOf(RootTag(picture.svg));
        picture.borders = BordersOf(RootTag(picture.svg));
    }
    if (picture.size.x < 1 || picture.size.y < 1) return std::nullopt;
    // For a PNG or JPEG `svg` is empty, so this finds nothing and `softest` keeps its default.
    if (const auto soft = NumbersOf(RootTag(picture.svg), "data-soft"); soft.size() == 1 && soft[0] >= 1) {
        picture.softest = soft[0];
    }
    // Comes last because it rasterises the picture, which needs the size set above.
    picture.plainWhite = IsPlainWhite(picture);
    return picture;
}

// With a softest size of 64, a request for 256 by 100 becomes 64 by 25. Neither side falls below
// one pixel, however thin the shape.
Vec2 Picture::RasterSize(Vec2 pixels) const {
    const float longest = std::max(pixels.x, pixels.y);
    if (softest <= 0 || longest <= softest) return pixels;
    const Vec2 scaled = pixels * (softest / longest);
    return {std::max(std::round(scaled.x), 1.f), std::max(std::round(scaled.y), 1.f)};
}

Bitmap Picture::Rasterise(int width, int height) const {
    std::unique_lock lock(watching);
    // Copied under the lock and called without it, so a watcher may itself rasterise or set
    // another watcher without a deadlock. It may be called from several threads at once.
    const auto heard = watcher;
    lock.unlock();
    // While someone watches, the pack is passed over, so that the watcher gets every SVG freshly
    // drawn.
    if (!svg.empty() && !heard) {
        if (std::optional<Bitmap> packed = BuiltPack().Find(svg, width, height)) return std::move(*packed);
    }
    // An image is only ever shrunk, so the result can be smaller than asked for; an SVG is drawn
    // at the size itself.
    Bitmap bitmap = svg.empty() ? image.Shrunk(std::min(width, image.width), std::min(height, image.height))
                                : Bitmap::DecodeSvg(StretchedTo(svg, size, width, height));
    if (bitmap.pixels.empty()) return Bitmap(1, 1);
    bitmap.BleedEdges();
    if (heard && !svg.empty()) heard(*this, bitmap);
    return bitmap;
}

void Picture::WatchRasterising(std::function<void(const Picture&, const Bitmap&)> newWatcher) {
    const std::scoped_lock lock(watching);
    watcher = std::move(newWatcher);
}
