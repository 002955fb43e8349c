#include "engine/data/node_pack.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/data/assets.h"

namespace {

// Bumped whenever the layout below or the way YAML becomes a Node changes.
constexpr std::string_view kMagic = "WMNODES2";

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char each : bytes) {
        hash ^= static_cast<unsigned char>(each);
        hash *= 1099511628211ull;
    }
    return hash;
}

void Put(std::string& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void PutText(std::string& out, std::string_view text) {
    Put(out, text.size(), 4);
    out += text;
}

void PutNode(std::string& out, const Node& node) {
    Put(out, static_cast<std::uint64_t>(node.kind), 1);
    Put(out, static_cast<std::uint32_t>(node.line), 4);
    PutText(out, node.key);
    PutText(out, node.text);
    Put(out, node.items.size(), 4);
    for (const Node& item : node.items) PutNode(out, item);
}

struct Damaged : std::runtime_error {
    Damaged() : std::runtime_error("the pack is damaged") {}
};

// Reads what Put wrote, and fails rather than read past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::uint64_t Number(int size) {
        const std::string_view bytes = Take(size);
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    }
    std::string_view Text() { return Take(Number(4)); }
    std::string_view Take(std::size_t size) {
        if (size > rest.size()) throw Damaged();
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }
    bool AtEnd() const { return rest.empty(); }

    Node ReadNode(std::string_view file) {
        Node node{.file = file};
        const std::uint64_t kind = Number(1);
        if (kind > static_cast<std::uint64_t>(Node::Kind::Map)) throw Damaged();
        node.kind = static_cast<Node::Kind>(kind);
        node.line = static_cast<int>(Number(4));
        node.key = Text();
        node.text = Text();
        const std::uint64_t count = Number(4);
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
    std::string out(kMagic);
    for (const File& file : files) {
        std::string body;
        try {
            PutNode(body, Node::Parse(file.text, FileName(file.relative)));
        } catch (const AssetError&) {
            continue;
        }
        PutText(out, file.relative);
        Put(out, Hash(file.text), 8);
        Put(out, Hash(body), 8);
        PutText(out, body);
    }
    // Written aside and then moved into place, so that a game starting meanwhile never sees half a pack.
    const std::string aside = path + ".new";
    {
        std::ofstream stream(aside, std::ios::binary | std::ios::trunc);
        stream.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!stream.flush()) throw std::runtime_error("cannot write " + aside);
    }
    std::filesystem::rename(aside, path);
}

NodePack NodePack::Open(const std::string& path) {
    NodePack pack;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return pack;
    pack.bytes = (std::ostringstream() << stream.rdbuf()).str();
    try {
        Reader reader(pack.bytes);
        if (reader.Take(kMagic.size()) != kMagic) throw Damaged();
        while (!reader.AtEnd()) {
            const std::string_view relative = reader.Text();
            Entry entry{.textHash = reader.Number(8), .bodyHash = reader.Number(8)};
            const std::string_view body = reader.Text();
            entry.start = static_cast<std::size_t>(body.data() - pack.bytes.data());
            entry.size = body.size();
            pack.entries.emplace(relative, entry);
        }
    } catch (const Damaged&) {
        return {};
    }
    return pack;
}

std::optional<Node> NodePack::Find(std::string_view relative, std::string_view text) const {
    const auto found = entries.find(relative);
    if (found == entries.end() || found->second.textHash != Hash(text)) return std::nullopt;
    const std::string_view body = std::string_view(bytes).substr(found->second.start, found->second.size);
    if (Hash(body) != found->second.bodyHash) return std::nullopt;
    try {
        Reader reader(body);
        Node node = reader.ReadNode(Node::KeepFileName(FileName(relative)));
        if (!reader.AtEnd()) return std::nullopt;
        return node;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}
