#include "engine/render/picture_pack.h"

#include <cstring>

#include "engine/storage/packed_file.h"

// The layout, in the machine's own byte order since the pack is made where it is used: the magic and the number of
// pictures; for each, its size, the hash of its drawing and the hash of its pixels; then the pixels of each in turn.
namespace {

// Bumped whenever the layout, or the way a picture is rasterised, changes.
constexpr std::string_view kMagic = "WMPICTS1";
constexpr int kLargestSide = 8192;

struct Listed {
    std::int32_t width, height;
    std::uint64_t drawing, pixels;
};

std::string_view BytesOf(const Bitmap& bitmap) {
    return {reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Pixel)};
}

}  // namespace

void PicturePack::Write(const std::vector<Rasterised>& pictures, const std::string& path) {
    std::string out(kMagic);
    const std::uint64_t count = pictures.size();
    out.append(reinterpret_cast<const char*>(&count), sizeof(count));
    for (const Rasterised& picture : pictures) {
        const Listed listed{picture.bitmap.width, picture.bitmap.height, PackHash(picture.svg),
                            PackHash(BytesOf(picture.bitmap))};
        out.append(reinterpret_cast<const char*>(&listed), sizeof(listed));
    }
    for (const Rasterised& picture : pictures) out += BytesOf(picture.bitmap);
    WritePackFile(path, out);
}

PicturePack PicturePack::Open(const std::string& path) {
    const MappedFile file = MapFile(path);
    std::string_view bytes = file.Bytes();
    std::uint64_t count = 0;
    if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + sizeof(count)) return {};
    std::memcpy(&count, bytes.data() + kMagic.size(), sizeof(count));
    bytes.remove_prefix(kMagic.size() + sizeof(count));
    if (count > bytes.size() / sizeof(Listed)) return {};

    std::vector<Listed> listed(count);
    if (count > 0) std::memcpy(listed.data(), bytes.data(), count * sizeof(Listed));
    bytes.remove_prefix(count * sizeof(Listed));
    PicturePack pack;
    for (const Listed& each : listed) {
        const bool sized =
            each.width > 0 && each.height > 0 && each.width <= kLargestSide && each.height <= kLargestSide;
        const std::size_t size = sized ? std::size_t{sizeof(Pixel)} * each.width * each.height : 0;
        if (!sized || size > bytes.size()) return {};
        pack.entries[{each.width, each.height, each.drawing}] = {reinterpret_cast<const Pixel*>(bytes.data()),
                                                                 each.pixels};
        bytes.remove_prefix(size);
    }
    pack.mapping = file.start;
    return pack;
}

std::optional<Bitmap> PicturePack::Find(std::string_view svg, int width, int height) const {
    const auto sized = entries.lower_bound({width, height, 0});
    if (sized == entries.end() || std::get<0>(sized->first) != width || std::get<1>(sized->first) != height) {
        return std::nullopt;
    }
    const auto found = entries.find({width, height, PackHash(svg)});
    if (found == entries.end()) return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), found->second.pixels, bitmap.pixels.size() * sizeof(Pixel));
    if (PackHash(BytesOf(bitmap)) != found->second.hash) return std::nullopt;
    return bitmap;
}
