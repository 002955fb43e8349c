// A sound or a piece of music, by its name below the build folder: "sound/button", "music/menu". Cheap to copy.
#pragma once

#include <string>
#include <string_view>

class AudioClip {
public:
    AudioClip() = default;
    // The ending (".wav", ".ogg") may be left out. Throws when there is no such clip; the empty name gives no clip.
    static AudioClip FromText(std::string_view name);

    // Without the ending.
    const std::string& ToText() const;
    const std::string& FilePath() const;
    float Length() const;  // seconds; 0 for no clip

    explicit operator bool() const { return id != 0; }
    bool operator==(const AudioClip&) const = default;

private:
    explicit AudioClip(int id) : id(id) {}
    int id = 0;
};
