// The real game with no window, stepped by a script. See docs/driver.md.
//
// A command registers itself, from any file of this folder:
//
//     const DriveCommand stage("stage", "N", [](Driver& driver, const Line& line) { ... line.Int(0) ... });
#pragma once

#include <atomic>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "drive/drive_options.h"
#include "drive/line.h"
#include "support/finger.h"

class Driver : public Finger {
public:
    static constexpr float kPatience = 60;  // seconds of game time

    explicit Driver(DriveOptions options);
    ~Driver();

    // Sets up the account and loads the first scene.
    void Begin();
    // Only the first call does anything.
    void LoadFirstScene();
    // Runs one line of script. Like everything here, it throws when the line does not hold or a step threw.
    void Run(std::string_view text);
    void Quit();
    [[noreturn]] static void Fail(const std::string& reason);

    // ---- Time

    void PlayFrames(int count = 1);
    void Play(float seconds);
    // False when the time runs out first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = kPatience);
    void MoveClock(double seconds);
    // Runs after every frame from now on, in this process.
    void AfterEveryFrame(std::function<void()> step) { afterFrame.push_back(std::move(step)); }

    // ---- The script

    const DriveOptions& Options() const { return options; }
    // Goes on with the next line in a new process, without flushing anything.
    [[noreturn]] void ReplaceProcess();
    // Has the next process run this line first. A later one with the same key takes its place.
    void Carry(const std::string& key, const std::string& text) { carried[key] = text; }
    void PrintLastLog() const;

    int lineNumber = 0;
    std::map<std::string, std::string> remembered;
    // Told how long each frame took before drawing, in seconds, once set (by the timing line).
    std::function<void(double)> frameTimer;

private:
    double CalendarNow() const;
    void KeepLog(std::string_view text);
    void CheckNothingThrew() const;

    DriveOptions options;
    std::atomic<std::int64_t> serverClock;
    std::ofstream logFile;
    std::deque<std::string> lastLog;
    std::map<std::string, std::string> carried;
    std::vector<std::function<void()>> afterFrame;
    bool firstSceneLoaded = false;
    std::unique_ptr<GameHost> host;
};

struct DriveCommand {
    using Body = std::function<void(Driver&, const Line&)>;
    // `usage` names the arguments, a word each. A line with more than that is refused, unless it ends in "...".
    DriveCommand(std::string name, std::string usage, Body body);
};

// A choice of --account. `prepare` runs once for a script, with the engine and the server up and no scene loaded. It
// may write saves; it may also call LoadFirstScene and play on from there.
struct DriveAccount {
    DriveAccount(std::string name, std::function<void(Driver&)> prepare);
};
