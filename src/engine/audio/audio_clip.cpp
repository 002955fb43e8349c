#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/base/worker_thread.h"
#include "engine/scene/engine.h"
#include "engine/storage/files.h"

namespace {

struct ClipFile {
    std::string name, path;
    bool read = false;
    float length = 0;
    bool keepBytes = false;                    // only the speakers need them, and without a window there are none
    std::shared_ptr<const std::string> bytes;  // null for a file that could not be read
};

float WaveLength(std::string_view bytes);
float VorbisLength(std::string_view bytes);

// A clip's id is its place in `files`, and the first place is "no clip". Built files never change under a running
// game, so each is read once, on a thread of its own, from when a scene or a template first names it: a clip is
// usually in memory well before it is first played, and no frame waits on the disk for it. The game's thread adds
// the files and the reader fills them in, under the lock.
class ClipFiles : WorkerThread {
public:
    ClipFiles() = default;
    ~ClipFiles() { Stop(); }

    static ClipFiles& All() {
        static ClipFiles all;
        return all;
    }

    // The id of the clip, or 0 when the built folder has no such file.
    int Find(std::string_view name) {
        std::unique_lock lock(mutex);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i].name == name) return static_cast<int>(i);
        }
        lock.unlock();
        for (const char* ending : {".wav", ".ogg"}) {
            std::string path = Engine::Options().builtFolder + "/" + std::string(name) + ending;
            if (!std::filesystem::is_regular_file(path)) continue;
            lock.lock();
            files.push_back(
                {.name = std::string(name), .path = std::move(path), .keepBytes = !Engine::Options().windowless});
            const int id = static_cast<int>(files.size()) - 1;
            queue.push_back(id);
            lock.unlock();
            StartReading();
            return id;
        }
        return 0;
    }

    // The first place's name and path never change, nor do those of the others once added, and a deque keeps its
    // elements where they are.
    const ClipFile& Named(int id) {
        const std::scoped_lock lock(mutex);
        return files[id];
    }

    // A file asked after before it is read goes to the head of the queue.
    bool IsRead(int id) {
        const std::scoped_lock lock(mutex);
        if (files[id].read) return true;
        if (const auto queued = std::ranges::find(queue, id); queued != queue.end()) {
            queue.erase(queued);
            queue.push_front(id);
        }
        return false;
    }

    void Hold(bool hold) {
        {
            const std::scoped_lock lock(mutex);
            held = hold;
        }
        work.notify_one();
    }

    void Finish() {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return std::ranges::all_of(files, &ClipFile::read); });
    }

    std::shared_ptr<const std::string> Bytes(int id) {
        const std::scoped_lock lock(mutex);
        return files[id].bytes;
    }

    // Waits for the reader if it has not come to the file yet.
    float Length(int id) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return files[id].read; });
        return files[id].length;
    }

private:
    void StartReading() {
        try {
            const std::scoped_lock lock(mutex);
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            // Without a thread to spare, it is read here and now.
            ReadQueue();
            return;
        }
        work.notify_one();
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            work.wait(lock, [&] { return (!queue.empty() && !held) || stopping; });
            if (stopping) return;
            lock.unlock();
            ReadQueue();
            lock.lock();
        }
    }

    void ReadQueue() {
        std::unique_lock lock(mutex);
        while (!queue.empty() && !held && !stopping) {
            const int id = queue.front();
            queue.pop_front();
            const std::string path = files[id].path;
            lock.unlock();
            std::optional<std::string> bytes = Files::Read(path);
            const std::string_view view = bytes ? std::string_view(*bytes) : std::string_view();
            const float length = path.ends_with(".wav") ? WaveLength(view) : VorbisLength(view);
            lock.lock();
            ClipFile& file = files[id];
            file.length = length;
            if (bytes && file.keepBytes) file.bytes = std::make_shared<const std::string>(std::move(*bytes));
            file.read = true;
            done.notify_all();
        }
    }

    std::condition_variable done;
    std::deque<ClipFile> files{{.read = true}};
    std::deque<int> queue;  // ids still to read, in the order they were named
    bool held = false;
};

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
    if (name.empty()) return {};
    if (const int id = ClipFiles::All().Find(name)) return AudioClip(id);
    throw std::runtime_error("There is no sound named \"" + std::string(name) + "\"");
}

const std::string& AudioClip::ToText() const { return ClipFiles::All().Named(id).name; }

const std::string& AudioClip::FilePath() const { return ClipFiles::All().Named(id).path; }

float AudioClip::Length() const { return ClipFiles::All().Length(id); }

void AudioClip::FinishReading() { ClipFiles::All().Finish(); }

void AudioClip::HoldReading(bool hold) { ClipFiles::All().Hold(hold); }

bool AudioClip::IsRead() const { return ClipFiles::All().IsRead(id); }

std::shared_ptr<const std::string> AudioClip::Bytes() const { return ClipFiles::All().Bytes(id); }
