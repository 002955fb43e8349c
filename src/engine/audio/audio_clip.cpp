#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/storage/files.h"

namespace {

struct ClipFile {
    std::string name, path;
    float length = -1;  // measured on first use
};

// A clip's id is its place here, and the first place is "no clip". Built files never change under a running game.
std::deque<ClipFile>& ClipFiles() {
    static std::deque<ClipFile> files{{.length = 0}};
    return files;
}

std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

float Ratio(std::uint32_t amount, std::uint32_t perSecond) {
    return perSecond == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(perSecond);
}

float WaveLength(std::string_view bytes) {
    constexpr std::size_t kByteRateOffset = 16, kSizeOffset = 4;
    const std::size_t format = bytes.find("fmt ");
    const std::size_t data = bytes.find("data");
    if (format == bytes.npos || data == bytes.npos) return 0;
    return Ratio(LittleEndianAt(bytes, data + kSizeOffset), LittleEndianAt(bytes, format + kByteRateOffset));
}

// The last page of an Ogg stream says how many samples it has had.
float VorbisLength(std::string_view bytes) {
    constexpr std::size_t kSampleRateOffset = 12, kSampleCountOffset = 6;
    const std::size_t header = bytes.find("\x01vorbis");
    const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (header == bytes.npos || lastPage == bytes.npos) return 0;
    return Ratio(LittleEndianAt(bytes, lastPage + kSampleCountOffset),
                 LittleEndianAt(bytes, header + kSampleRateOffset));
}

}  // namespace

AudioClip AudioClip::FromText(std::string_view name) {
    if (name.ends_with(".wav") || name.ends_with(".ogg")) name.remove_suffix(4);
    std::deque<ClipFile>& files = ClipFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].name == name) return AudioClip(static_cast<int>(i));
    }
    for (const char* ending : {".wav", ".ogg"}) {
        const std::string path = Engine::Options().builtFolder + "/" + std::string(name) + ending;
        if (!std::filesystem::is_regular_file(path)) continue;
        files.push_back({std::string(name), path});
        return AudioClip(static_cast<int>(files.size()) - 1);
    }
    throw std::runtime_error("There is no sound named \"" + std::string(name) + "\"");
}

const std::string& AudioClip::ToText() const { return ClipFiles()[id].name; }

const std::string& AudioClip::FilePath() const { return ClipFiles()[id].path; }

float AudioClip::Length() const {
    ClipFile& file = ClipFiles()[id];
    if (file.length < 0) {
        const std::string bytes = Files::Read(file.path).value_or("");
        file.length = file.path.ends_with(".wav") ? WaveLength(bytes) : VorbisLength(bytes);
    }
    return file.length;
}
