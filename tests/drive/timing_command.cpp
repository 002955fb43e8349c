// What the frames cost, for docs/performance.md. The first `timing` line also tells how long the launch took.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/render/renderer.h"

namespace {

using Seconds = std::chrono::duration<double>;

struct Frames {
    std::vector<double> before, whole;  // each frame's time before drawing, and with its drawing
    int mostDrawCalls = 0;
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
        "draw calls; resident %ld MB\n",
        label.c_str(), count, Milliseconds(Sum(frames.whole)), Milliseconds(p99), underFour,
        Milliseconds(count == 0 ? 0 : *longest), longest - frames.before.begin(), CountOver(sorted, 0.016),
        Milliseconds(count == 0 ? 0 : *longestWhole), longestWhole - frames.whole.begin(),
        CountOver(frames.whole, 0.016), frames.mostDrawCalls, ResidentKilobytes() / 1024);
    std::fflush(stdout);
}

void Timing(Driver& driver, const Line& line) {
    Frames& frames = Recorded();
    if (!driver.frameTimer) {
        DrawFrame(frames);
        std::printf("timing: the first frame was drawn %.0f ms after the launch; resident %ld MB\n",
                    Milliseconds(Age()), ResidentKilobytes() / 1024);
        driver.frameTimer = [&frames](double seconds) {
            frames.before.push_back(seconds);
            frames.whole.push_back(seconds + DrawFrame(frames));
        };
    } else {
        Report(frames, line.Count() > 0 ? line.Word(0) : "");
    }
    frames = {};
}

const DriveCommand timing{"timing", "[LABEL]", Timing};

}  // namespace
