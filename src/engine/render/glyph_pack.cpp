#include "engine/render/glyph_pack.h"

#include <cstring>
#include <string_view>

#include "engine/storage/packed_file.h"

// The layout, in the machine's own byte order since the pack is made where it is used: the magic, the source and the
// number of drawings; for each, its code, width, height, pen and hash; then the fields, one after the other, each a
// row of floats after another, so that they can be read where they lie.
namespace {

// Bumped whenever the layout or the way a master is drawn changes.
constexpr std::string_view kMagic = "WMGLYPH1";
constexpr int kLargestSide = 4096;

struct Header {
    std::uint64_t source, count;
};

struct Listed {
    std::uint32_t code;
    std::int32_t width, height;
    float penX, penY;
    std::uint32_t unused = 0;
    std::uint64_t hash;
};

std::string_view BytesOf(std::span<const float> distances) {
    return {reinterpret_cast<const char*>(distances.data()), distances.size_bytes()};
}

template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

template <class T>
bool Take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof(value)) return false;
    std::memcpy(&value, bytes.data(), sizeof(value));
    bytes.remove_prefix(sizeof(value));
    return true;
}

}  // namespace

void GlyphPack::Write(const std::vector<Master>& masters, std::uint64_t source, const std::string& path) {
    std::string out(kMagic);
    Put(out, Header{source, masters.size()});
    for (const Master& master : masters) {
        Put(out, Listed{.code = static_cast<std::uint32_t>(master.code),
                        .width = master.field.Width(),
                        .height = master.field.Height(),
                        .penX = master.penInField.x,
                        .penY = master.penInField.y,
                        .hash = PackHash(BytesOf(master.field.Distances()))});
    }
    for (const Master& master : masters) out += BytesOf(master.field.Distances());
    WritePackFile(path, out);
}

GlyphPack GlyphPack::Open(const std::string& path, std::uint64_t source) {
    const MappedFile file = MapFile(path);
    std::string_view bytes = file.Bytes();
    Header header{};
    if (!bytes.starts_with(kMagic)) return {};
    bytes.remove_prefix(kMagic.size());
    if (!Take(bytes, header) || header.source != source || header.count > bytes.size() / sizeof(Listed)) return {};

    GlyphPack pack;
    std::vector<Listed> listed(header.count);
    for (Listed& each : listed) Take(bytes, each);
    // The fields follow the list, which keeps them aligned to their floats.
    const char* field = bytes.data();
    std::size_t left = bytes.size();
    for (const Listed& each : listed) {
        const bool sized =
            each.width > 0 && each.height > 0 && each.width <= kLargestSide && each.height <= kLargestSide;
        const std::size_t size = sized ? std::size_t{sizeof(float)} * each.width * each.height : 0;
        if (!sized || size > left) return {};
        pack.entries[each.code] = {
            {each.penX, each.penY}, each.width, each.height, reinterpret_cast<const float*>(field), each.hash};
        field += size;
        left -= size;
    }
    pack.mapping = file.start;
    return pack;
}

std::optional<GlyphPack::Master> GlyphPack::Find(char32_t code) const {
    const auto found = entries.find(code);
    if (found == entries.end()) return std::nullopt;
    const Entry& entry = found->second;
    const DistanceField field(entry.width, entry.height, entry.distances, mapping);
    if (PackHash(BytesOf(field.Distances())) != entry.hash) return std::nullopt;
    return Master{code, entry.penInField, field};
}
