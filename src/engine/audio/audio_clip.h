// A sound or a piece of music, by its name below the build folder: "sound/button", "music/menu". Cheap to copy.
#pragma once

#include <memory>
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
    // Seconds; 0 for no clip or an unreadable file. Waits for the file if it is still being read.
    float Length() const;
    // Whether the file has been read into memory (or found unreadable); if not, it is read next. True for no clip.
    bool IsRead() const;
    // Waits until every clip named so far is read.
    static void FinishReading();
    // For tests: while held, no further file is read.
    static void HoldReading(bool hold);
    // The file's bytes once read, for the speakers; null before, for an unreadable file, for no clip and without a
    // window.
    std::shared_ptr<const std::string> Bytes() const;

    explicit operator bool() const { return id != 0; }
    bool operator==(const AudioClip&) const = default;

private:
    explicit AudioClip(int id) : id(id) {}
    int id = 0;
};
