// What the frames cost, for docs/performance.md. The first `timing` line also tells how long the launch took.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kNotedFrame = 0.008;  // seconds with drawing past which a frame's waits are kept
constexpr int kLargePicture = 512;     // pixels along its longer side
constexpr std::size_t kFramesNamed = 5;

// What the game's thread met: page faults, waits in the kernel (for a disk, a lock or a worker), and times the kernel
// took the core from it.
struct Stalls {
    long faults = 0, blocked = 0, preempted = 0;

    static Stalls Now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_minflt + usage.ru_majflt, usage.ru_nvcsw, usage.ru_nivcsw};
    }
    Stalls operator-(const Stalls& earlier) const {
        return {faults - earlier.faults, blocked - earlier.blocked, preempted - earlier.preempted};
    }
    std::string ToText() const {
        return fmt::format("{} page faults, blocked {} and preempted {} times", faults, blocked, preempted);
    }
};

// A long frame, and what it met.
struct Note {
    std::size_t frame;
    double before, whole;
    Stalls stallsBefore, stallsDrawing;
    std::string waits;  // the pictures that its drawing waited for
};

struct Frames {
    std::vector<double> before, whole;  // each frame's time before drawing, and with its drawing
    std::vector<Note> notes;
    double waited = 0;   // seconds, on pictures
    int largeWaits = 0;  // pictures of 512 pixels or more waited for, a count that the machine's load hardly moves
    int mostDrawCalls = 0;
    Stalls lastFrameEnd = Stalls::Now();  // where the next frame begins, since the driver runs them back to back
};

Frames& Recorded() {
    static Frames frames;
    return frames;
}

// Seconds since the process began, from the kernel's record of its start.
double Age() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // the 22nd is the start, in ticks after boot
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

// Seconds.
double DrawFrame(Frames& frames) {
    const auto start = std::chrono::steady_clock::now();
    frames.mostDrawCalls = std::max(frames.mostDrawCalls, Renderer::BuildFrame().DrawCalls());
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

double Milliseconds(double seconds) { return seconds * 1000; }

// A picture with its size in pixels; a glyph's key holds steps of its size, not pixels.
std::string NameOf(const AtlasKey& key) {
    if (key.source < 0) return fmt::format("glyph U+{:04X}", -key.source);
    const Sprite sprite = Sprite::FromId(key.source);
    return fmt::format("{} {}x{}", sprite ? sprite.ToText() : fmt::format("picture {}", key.source), key.width,
                       key.height);
}

// Those of a millisecond or more, the longest first.
std::string WaitsOfLastFrame() {
    std::vector<Atlas::Wait> waits(Atlas::Waits().begin(), Atlas::Waits().end());
    std::ranges::sort(waits, std::ranges::greater(), &Atlas::Wait::seconds);
    std::string text;
    for (const Atlas::Wait& wait : waits) {
        if (wait.seconds < 0.001) break;
        text += fmt::format("{}{} {:.1f} ms", text.empty() ? "" : ", ", NameOf(wait.key), Milliseconds(wait.seconds));
    }
    return text;
}

void Record(Frames& frames, double before) {
    const Stalls drawingStart = Stalls::Now();
    const double whole = before + DrawFrame(frames);
    const Stalls end = Stalls::Now();
    for (const Atlas::Wait& wait : Atlas::Waits()) {
        frames.waited += wait.seconds;
        if (wait.key.source >= 0 && std::max(wait.key.width, wait.key.height) >= kLargePicture) ++frames.largeWaits;
    }
    if (whole > kNotedFrame) {
        frames.notes.push_back({frames.whole.size(), before, whole, drawingStart - frames.lastFrameEnd,
                                end - drawingStart, WaitsOfLastFrame()});
    }
    frames.lastFrameEnd = end;
    frames.before.push_back(before);
    frames.whole.push_back(whole);
}

// The longest few, and any other over 16 ms.
void ReportLongFrames(std::vector<Note>& notes) {
    std::ranges::sort(notes, std::ranges::greater(), &Note::whole);
    for (std::size_t i = 0; i < notes.size() && (i < kFramesNamed || notes[i].whole > 0.016); ++i) {
        const Note& note = notes[i];
        std::printf("  frame %zu: %.2f ms before drawing (%s), %.2f ms with it (%s); waited for %s\n", note.frame,
                    Milliseconds(note.before), note.stallsBefore.ToText().c_str(), Milliseconds(note.whole),
                    note.stallsDrawing.ToText().c_str(), note.waits.empty() ? "no picture" : note.waits.c_str());
    }
}

double Sum(const std::vector<double>& seconds) {
    double sum = 0;
    for (const double each : seconds) sum += each;
    return sum;
}

std::size_t CountOver(const std::vector<double>& seconds, double limit) {
    return static_cast<std::size_t>(std::ranges::count_if(seconds, [limit](double each) { return each > limit; }));
}

void Report(Frames& frames, const std::string& label) {
    const auto longest = std::ranges::max_element(frames.before);
    const auto longestWhole = std::ranges::max_element(frames.whole);
    std::vector<double> sorted = frames.before;
    std::ranges::sort(sorted);
    const std::size_t count = sorted.size();
    const double p99 = count == 0 ? 0 : sorted[(count - 1) * 99 / 100];
    const double underFour = count == 0 ? 100 : 100.0 * static_cast<double>(count - CountOver(sorted, 0.004)) / count;
    std::printf(
        "timing %s: %zu frames, %.0f ms of work; before drawing: 99%% within %.2f ms, %.1f%% under 4 ms, longest "
        "%.2f ms (frame %td), %zu over 16 ms; with drawing: longest %.2f ms (frame %td), %zu over 16 ms; at most %d "
        "draw calls; resident %ld MB; %.0f ms waiting for pictures, %d of 512 px or more\n",
        label.c_str(), count, Milliseconds(Sum(frames.whole)), Milliseconds(p99), underFour,
        Milliseconds(count == 0 ? 0 : *longest), longest - frames.before.begin(), CountOver(sorted, 0.016),
        Milliseconds(count == 0 ? 0 : *longestWhole), longestWhole - frames.whole.begin(),
        CountOver(frames.whole, 0.016), frames.mostDrawCalls, ResidentKilobytes() / 1024, Milliseconds(frames.waited),
        frames.largeWaits);
    ReportLongFrames(frames.notes);
    std::fflush(stdout);
}

void Timing(Driver& driver, const Line& line) {
    Frames& frames = Recorded();
    if (!driver.frameTimer) {
        DrawFrame(frames);
        std::printf("timing: the first frame was drawn %.0f ms after the launch; resident %ld MB\n",
                    Milliseconds(Age()), ResidentKilobytes() / 1024);
        driver.frameTimer = [&frames](double seconds) { Record(frames, seconds); };
    } else {
        Report(frames, line.Count() > 0 ? line.Word(0) : "");
    }
    frames = {};
}

const DriveCommand timing{"timing", "[LABEL]", Timing};

}  // namespace
