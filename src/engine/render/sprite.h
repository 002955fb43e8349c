// A picture, by its name below assets/art without the ending: "icons/gem". Cheap to copy.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

class Sprite {
public:
    Sprite() = default;
    // Throws when there is no such picture. The empty name gives no picture.
    static Sprite FromText(std::string_view name);
    static bool Exists(std::string_view name);
    // A downloaded PNG, JPEG or SVG; no picture when the bytes are none of these.
    static Sprite FromBytes(std::string_view bytes);
    // The one with this id, as an atlas key names it; no picture when there is none.
    static Sprite FromId(int id);

    const std::string& ToText() const;
    Vec2 Size() const;      // of its view box
    bool IsSliced() const;  // its file gives nine-slice borders

    int Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    bool operator==(const Sprite&) const = default;

private:
    explicit Sprite(int id) : id(id) {}
    int id = 0;
};
