/*
 * Runs the game frame by frame on behalf of script lines. Commands and accounts enter two
 * registries from static objects, and Run looks up a line's first word there and calls its body.
 * Game time passes only through PlayFrames, which also updates the server's clock, runs the
 * after-frame steps and turns a logged exception into a failure. Begin comes before the script's
 * own lines, and nothing may play frames after Quit, which destroys the host. ReplaceProcess hands
 * the state on to a new process through its arguments.
 */
#include "drive/driver.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "support/accounts/accounts.h"
#include "support/accounts/shop_steps.h"

namespace {

constexpr float kFramesPerSecond = 60;
constexpr std::size_t kLogLinesKept = 12;

struct CommandEntry {
    std::string usage;
    DriveCommand::Body body;
};

// A local static exists from its first use, so commands in other files can register before main in
// whatever order those files are initialised.
std::map<std::string, CommandEntry>& Commands() {
    static std::map<std::string, CommandEntry> commands;
    return commands;
}

std::map<std::string, std::function<void(Driver&)>>& Accounts() {
    static std::map<std::string, std::function<void(Driver&)>> accounts;
    return accounts;
}

// Returns a reference into the registry, or fails with a list of the names there are.
const auto& Named(const auto& registry, const std::string& name, std::string_view kind) {
    const auto found = registry.find(name);
    if (found != registry.end()) return found->second;
    std::vector<std::string> names;
    for (const auto& entry : registry) names.push_back(entry.first);
    Driver::Fail(fmt::format("there is no {} \"{}\"; there are: {}", kind, name, Join(names, " ")));
}

std::function<void(Driver&)> Preparing(Account account) {
    return [account](Driver& driver) { PrepareAccount(account, [&driver] { driver.PlayFrames(); }); };
}

const DriveAccount newAccount("new", Preparing(Account::New));
const DriveAccount freeAccount("free", Preparing(Account::Free));
const DriveAccount veteranAccount("veteran", Preparing(Account::Veteran));
const DriveAccount bundleBuyer("bundle-buyer", [](Driver& driver) {
    PrepareAccount(Account::Veteran, [&driver] { driver.PlayFrames(); }, [](AccountSetup&) { SellTheBundlesAgain(); });
});

}  // namespace

DriveCommand::DriveCommand(std::string name, std::string usage, Body body) {
    // A second command of the same name replaces the first.
    Commands()[std::move(name)] = {std::move(usage), std::move(body)};
}

DriveAccount::DriveAccount(std::string name, std::function<void(Driver&)> prepare) {
    Accounts()[std::move(name)] = std::move(prepare);
}

// The line number is declared before the options, so it is read before `given` is moved from. The
// server clock comes after them and can use them.
Driver::Driver(DriveOptions given)
    : Finger([this](int frames) { PlayFrames(frames); }),
      lineNumber(given.linesDone),
      options(std::move(given)),
      serverClock(static_cast<std::int64_t>(options.now)) {
    if (!options.logFile.empty()) {
        // A resumed process adds to the log its predecessor wrote, while a fresh run empties it.
        logFile.open(options.logFile, options.IsResumed() ? std::ios::app : std::ios::trunc);
        if (!logFile) Fail("cannot write " + options.logFile);
    }
    for (const std::string& let : options.lets) {
        // Splits at the first equals sign, so "A=b=c" makes $A stand for "b=c". A later --let of
        // the same name wins.
        const std::size_t equals = let.find('=');
        if (equals == std::string::npos) Fail("expected --let NAME=VALUE, not " + let);
        remembered[let.substr(0, equals)] = let.substr(equals + 1);
    }
    // Has to be set before the host is built from these options. Until `host` is assigned,
    // CalendarNow gives the starting time alone.
    options.launch.engine.calendar = [this] { return CalendarNow(); };
    host = std::make_unique<GameHost>(options.launch, [this] { return serverClock.load(); });
    Log::SetSink([this](LogLevel, std::string_view text) { KeepLog(text); });
}

Driver::~Driver() {
    // The host goes first, while the sink can still take its last lines. The sink holds `this`, so
    // it must not outlive the driver.
    host.reset();
    Log::SetSink({});
}

void Driver::Begin() {
    for (const std::string& text : options.carriedLines) Run(text);
    // Only a fresh run prepares the account, as a resumed one goes on with the saves it has.
    // Preparing may load the first scene itself, and the call below then does nothing.
    if (!options.IsResumed()) Named(Accounts(), options.account, "account")(*this);
    LoadFirstScene();
}

void Driver::LoadFirstScene() {
    if (std::exchange(firstSceneLoaded, true) || options.firstScene.empty()) return;
    if (options.firstScene.ends_with(".yaml")) {
        // A scene file is looked for beside the script, not in the working directory, and is named
        // after the file without its extension.
        const auto path = std::filesystem::path(options.script).parent_path() / options.firstScene;
        const std::optional<std::string> yaml = Files::Read(path.string());
        if (!yaml) Fail("cannot read " + path.string());
        Scenes::LoadText(path.stem().string(), *yaml);
    } else {
        Scenes::Load(options.firstScene);
    }
    PlayFrames();
}

void Driver::Run(std::string_view text) {
    const Line line(text, remembered);
    if (line.IsEmpty()) return;
    const CommandEntry& command = Named(Commands(), line.Command(), "command");
    const bool takesAny = command.usage.ends_with("...");
    // Counts arguments without the command: a usage of "PICKUP" allows one, an empty usage none.
    // Too few are noticed only when the body asks for a missing word.
    if (!takesAny && line.Count() > std::ssize(SplitNonEmpty(command.usage, ' '))) {
        Fail(fmt::format("too many arguments for: {} {}", line.Command(), command.usage));
    }
    command.body(*this, line);
    CheckNothingThrew();
}

void Driver::Quit() {
    host->GetEngine().Quit();
    // Keeps the time reached, since without a host CalendarNow falls back to this value and would
    // jump back to the start.
    options.now = CalendarNow();
    host.reset();
    CheckNothingThrew();
}

void Driver::Fail(const std::string& reason) { throw std::runtime_error(reason); }

void Driver::PlayFrames(int count) {
    for (int i = 0; i < count; ++i) {
        serverClock = static_cast<std::int64_t>(CalendarNow());
        const auto start = std::chrono::steady_clock::now();
        host->GetEngine().RunFrame(1 / kFramesPerSecond);
        if (frameTimer) frameTimer(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // A step must not add another one from here, because growing the vector would invalidate
        // this loop.
        for (const auto& step : afterFrame) step();
        CheckNothingThrew();
    }
}

// Rounds to whole frames: 0.5 seconds plays 30, and 0.001 plays none.
void Driver::Play(float seconds) { PlayFrames(RoundToInt(seconds * kFramesPerSecond)); }

bool Driver::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last, so one second
    // means up to 60 frames and 61 checks.
    for (int framesLeft = RoundToInt(seconds * kFramesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        PlayFrames();
    }
    return true;
}

void Driver::MoveClock(double seconds) {
    options.now += seconds;
    // Updated at once, so that the server does not give the old time until the next frame.
    serverClock = static_cast<std::int64_t>(CalendarNow());
}

// The script is the standard input, which the new process inherits along with the place reached in it.
void Driver::ReplaceProcess() {
    std::vector<std::string> arguments{"wildmarch-drive"};
    for (const std::string& argument : options.arguments) {
        // Carried lines have already run here and would pile up, as --carry keeps every value. The
        // other options can stay, because the ones appended below come later and win.
        if (!argument.starts_with("--carry=")) arguments.push_back(argument);
    }
    arguments.push_back(fmt::format("--lines-done={}", lineNumber));
    arguments.push_back(fmt::format("--now={}", CalendarNow()));
    arguments.push_back("--data-dir=" + options.launch.engine.dataFolder);
    // With the same seed, the new process would draw the old one's random file names again.
    arguments.push_back(fmt::format("--seed={}", options.launch.engine.seed + 1));
    if (options.ownsDataFolder) arguments.push_back("--owns-data-dir");
    for (const auto& [key, text] : carried) arguments.push_back("--carry=" + text);

    // Pointers are taken only once the list is complete, since adding a string could move the
    // others. execv needs the null at the end.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // execv runs no destructors and drops buffered output, so both are dealt with by hand. It
    // returns only on failure.
    std::fflush(nullptr);
    logFile.close();
    execv("/proc/self/exe", pointers.data());
    Fail("cannot start a new process");
}

void Driver::PrintLastLog() const {
    for (const std::string& text : lastLog) fmt::print("  {}\n", text);
}

double Driver::CalendarNow() const { return options.now + (host ? Time::PreciseNow() : 0); }

void Driver::KeepLog(std::string_view text) {
    // std::endl flushes each line, so the file is complete up to the moment the process dies.
    if (logFile.is_open()) logFile << fmt::format("{:8.2f} {}", Time::Now(), text) << std::endl;
    lastLog.emplace_back(text);
    if (lastLog.size() > kLogLinesKept) lastLog.pop_front();
}

void Driver::CheckNothingThrew() const {
    if (Log::ExceptionCount() > 0) Fail("a step threw: " + Log::LastException());
}
