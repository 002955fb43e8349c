/*
 * Stores parsed asset files in one binary pack and gives them back as nodes. Write parses each
 * file and puts its node behind a list of names, hashes and places; Open maps the pack and reads
 * only that list; Find checks the hashes and decodes a single body. Reader must take values in the
 * very order in which the Put functions write them. Damage is thrown as Damaged inside and leaves
 * as an empty pack or an empty optional, never as an exception.
 */
#include "engine/data/node_pack.h"

#include <stdexcept>

#include "engine/data/assets.h"
#include "engine/storage/packed_file.h"

// The layout: the magic, the number of files, then for each file its name, the hash of its text, the hash of its body
// and the body's place after the last of these; then the bodies. Only the list and the bodies asked for are read, so
// the pack is mapped rather than read.
namespace {

// Bumped whenever the layout or the way YAML becomes a Node changes.
constexpr std::string_view kMagic = "WMNODES4";

// Seven bits to a byte, the lowest first; a set top bit means that more follow.
void PutNumber(std::string& out, std::uint64_t value) {
    // 300 becomes 0xAC 0x02: the low seven bits, 44, with the top bit set, then 2.
    for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7f) | 0x80);
    out += static_cast<char>(value);
}

// Always eight bytes, the lowest first, whatever the value; HashValue depends on that size.
void PutHash(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

// A node is followed by its items, depth first. The file's name is left out, since the reader is
// given it.
void PutNode(std::string& out, const Node& node) {
    PutNumber(out, static_cast<std::uint64_t>(node.kind));
    PutNumber(out, static_cast<std::uint64_t>(node.line));
    PutText(out, node.key);
    PutText(out, node.text);
    PutNumber(out, node.items.size());
    for (const Node& item : node.items) PutNode(out, item);
}

struct Damaged : std::runtime_error {
    Damaged() : std::runtime_error("the pack is damaged") {}
};

// Reads what the above wrote, and fails rather than read past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::uint64_t Number() {
        std::uint64_t value = 0;
        // At most ten bytes, with shifts from 0 to 63; a number that still goes on after them is
        // damage rather than an endless read.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1)[0]);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return value;
        }
        throw Damaged();
    }
    std::uint64_t HashValue() {
        const std::string_view bytes = Take(8);
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    }
    std::string_view Text() { return Take(Number()); }
    std::string_view Take(std::uint64_t size) {
        // Every read passes through here, so this one check keeps them all within the bytes given.
        if (size > rest.size()) throw Damaged();
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }
    std::string_view Rest() const { return rest; }

    Node ReadNode(std::string_view file) {
        Node node{.file = file};
        const std::uint64_t kind = Number();
        if (kind > static_cast<std::uint64_t>(Node::Kind::Map)) throw Damaged();
        node.kind = static_cast<Node::Kind>(kind);
        const std::uint64_t line = Number();
        // Checked before the cast, so that the line fits an int.
        if (line > std::uint64_t{INT32_MAX}) throw Damaged();
        node.line = static_cast<int>(line);
        node.key = Text();
        node.text = Text();
        const std::uint64_t count = Number();
        // Also keeps a damaged count from reserving a huge amount of memory.
        if (count > rest.size()) throw Damaged();  // each item takes more than a byte
        node.items.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) node.items.push_back(ReadNode(file));
        return node;
    }

private:
    std::string_view rest;
};

std::string FileName(std::string_view relative) { return "assets/" + std::string(relative); }

}  // namespace

void NodePack::Write(const std::vector<File>& files, const std::string& path) {
    std::string list, bodies;
    std::uint64_t count = 0;
    for (const File& file : files) {
        std::string body;
        try {
            PutNode(body, Node::Parse(file.text, FileName(file.relative)));
        } catch (const AssetError&) {
            // Nothing has been added to the list, the bodies or the count yet, so a file that
            // fails leaves no trace.
            continue;
        }
        ++count;
        PutText(list, file.relative);
        PutHash(list, PackHash(file.text));
        PutHash(list, PackHash(body));
        // The place is the size of the bodies before this one is added: bodies of 40 and 25 bytes
        // are listed as 0, 40 and 40, 25.
        PutNumber(list, bodies.size());
        PutNumber(list, body.size());
        bodies += body;
    }
    std::string out(kMagic);
    PutNumber(out, count);
    out += list;
    out += bodies;
    WritePackFile(path, out);
}

NodePack NodePack::Open(const std::string& path) {
    NodePack pack;
    const MappedFile file = MapFile(path);
    if (!file.start) return pack;
    // The entries are views into the mapped bytes, so the pack shares ownership of the mapping for
    // as long as it lives.
    pack.mapping = file.start;
    try {
        Reader reader(file.Bytes());
        if (reader.Take(kMagic.size()) != kMagic) throw Damaged();
        struct Place {
            std::string_view relative;
            Entry entry;
            std::uint64_t start = 0, size = 0;
        };
        std::vector<Place> places;
        // Grows entry by entry instead of reserving, so a damaged count ends in a failed read once
        // the bytes run out.
        for (std::uint64_t count = reader.Number(); places.size() < count;) {
            Place& place = places.emplace_back();
            place.relative = reader.Text();
            place.entry.textHash = reader.HashValue();
            place.entry.bodyHash = reader.HashValue();
            place.start = reader.Number();
            place.size = reader.Number();
        }
        // The bodies begin where the list ends, so the places can be turned into views only after
        // the whole list is read.
        const std::string_view bodies = reader.Rest();
        for (Place& place : places) {
            // Comparing with what is left after the start avoids adding the two numbers, which
            // could overflow and pass.
            if (place.start > bodies.size() || place.size > bodies.size() - place.start) throw Damaged();
            place.entry.body = bodies.substr(place.start, place.size);
            pack.entries.emplace(place.relative, place.entry);
        }
    } catch (const Damaged&) {
        // Drops the entries taken so far as well, so a pack is used whole or not at all.
        return {};
    }
    return pack;
}

std::optional<Node> NodePack::Find(std::string_view relative, std::string_view text) const {
    const auto found = entries.find(relative);
    if (found == entries.end() || found->second.textHash != PackHash(text)) return std::nullopt;
    const Entry& entry = found->second;
    // Checked when a file is asked for and not in Open, which would otherwise have to read every
    // body.
    if (PackHash(entry.body) != entry.bodyHash) return std::nullopt;
    try {
        Reader reader(entry.body);
        // The name must outlive this call, as each node keeps only a view of it. Keys and texts
        // are copied out of the pack.
        Node node = reader.ReadNode(Node::KeepFileName(FileName(relative)));
        // A body is exactly one node, so bytes left over mean damage.
        if (!reader.Rest().empty()) return std::nullopt;
        return node;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}
