#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <stdexcept>

#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "engine/text/md5.h"

// It only grows and outlasts the engine, so a Sprite is valid wherever it is kept, and the workers that rasterise
// its pictures may read them to the program's very end.
struct Gallery {
    std::deque<Picture> pictures{1};  // by id; 0 is no picture
    std::map<std::string, int, std::less<>> ids;

    Gallery() { Picture::byId.push_back(&pictures.front()); }

    int Find(std::string_view name) const {
        const auto found = ids.find(name);
        return found == ids.end() ? 0 : found->second;
    }

    int Add(std::string_view name, std::string bytes) {
        std::optional<Picture> picture = Picture::Parse(std::move(bytes));
        if (!picture) return 0;
        picture->name = name;
        pictures.push_back(std::move(*picture));
        Picture::byId.push_back(&pictures.back());
        return ids[std::string(name)] = static_cast<int>(pictures.size()) - 1;
    }
};

namespace {

Gallery& TheGallery() {
    static Gallery& gallery = *new Gallery;
    return gallery;
}

int FindOrLoad(std::string_view name) {
    if (const int known = TheGallery().Find(name)) return known;
    std::optional<std::string> bytes = Files::ReadAsset(fmt::format("art/{}.svg", name));
    return bytes ? TheGallery().Add(name, std::move(*bytes)) : 0;
}

}  // namespace

const Picture& Picture::OfFirst(Sprite sprite) { return TheGallery().pictures[sprite.Id()]; }

Sprite Sprite::FromText(std::string_view name) {
    if (name.empty()) return {};
    const int id = FindOrLoad(name);
    if (id == 0) throw std::runtime_error(fmt::format("There is no picture \"{}\"", name));
    return Sprite(id);
}

bool Sprite::Exists(std::string_view name) { return FindOrLoad(name) != 0; }

Sprite Sprite::FromBytes(std::string_view bytes) {
    // Named by its content, so that a banner fetched at every visit is kept once.
    const std::string name = "downloaded/" + Md5Hex(bytes);
    const int known = TheGallery().Find(name);
    return Sprite(known ? known : TheGallery().Add(name, std::string(bytes)));
}

Sprite Sprite::FromId(int id) {
    return id > 0 && static_cast<std::size_t>(id) < TheGallery().pictures.size() ? Sprite(id) : Sprite();
}

const std::string& Sprite::ToText() const { return Picture::Of(*this).name; }

Vec2 Sprite::Size() const { return Picture::Of(*this).size; }

bool Sprite::IsSliced() const { return Picture::Of(*this).borders.has_value(); }
