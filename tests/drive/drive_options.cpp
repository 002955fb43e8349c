/*
 * Reads the command line into DriveOptions in one or two passes. The first pass finds the script.
 * If there is one and this is not a resumed run, the options on the script's first line go in
 * front of the given arguments and everything is parsed again. Single options keep their last
 * value, so the command line overrides the script.
 */
#include "drive/drive_options.h"

#include <CLI/CLI.hpp>
#include <fstream>

#include "drive/line.h"

namespace {

std::optional<DriveOptions> ParseExactly(std::vector<std::string> arguments) {
    DriveOptions options{.arguments = arguments};
    EngineOptions& engine = options.launch.engine;

    CLI::App app("Plays Wildmarch with no window, by a script. See docs/driver.md.", "wildmarch-drive");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options.launch.AddTo(app);
    app.add_option("--seed", engine.seed, "Of the random source");
    app.add_option("--now", options.now, "The calendar clock at the start, in Unix seconds");
    app.add_option("--account", options.account, "What to start with: new, free or veteran");
    app.add_option("--server-version", options.launch.serverVersion, "The newest version, as the server announces it");
    app.add_option("--log", options.logFile, "Write the game's log to this file");
    app.add_option("--scene", options.firstScene, "Start with this scene, or with a .yaml file beside the script");
    app.add_option("--address", engine.launchAddress, "The launch address");
    app.add_flag("--dev-keys", engine.devKeys, "Let the developer keys through");
    // One value per flag, so that in "--let A=1 play.txt" the script's path is not taken for a
    // second value.
    app.add_option("--let", options.lets, "NAME=VALUE: $NAME stands for VALUE in the script")
        ->take_all()
        ->allow_extra_args(false);
    app.add_option("script", options.script, "Else the standard input")->check(CLI::ExistingFile);

    app.add_option("--lines-done", options.linesDone)->group("");
    app.add_flag("--owns-data-dir", options.ownsDataFolder)->group("");
    app.add_option("--carry", options.carriedLines)->group("")->take_all()->allow_extra_args(false);

    try {
        // CLI11 takes a vector of arguments back to front.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. Real parse errors are not caught here and
        // reach the caller.
        app.exit(help);
        return std::nullopt;
    }
    return options;
}

std::vector<std::string> OptionsOfScript(const std::string& path) {
    constexpr std::string_view kMark = "# options:";
    std::string first;
    // A file that cannot be opened leaves the line empty, which yields no options.
    std::getline(std::ifstream(path), first);
    return first.starts_with(kMark) ? Line(first.substr(kMark.size())).Words() : std::vector<std::string>();
}

}  // namespace

std::optional<DriveOptions> DriveOptions::Parse(std::vector<std::string> arguments) {
    std::optional<DriveOptions> options = ParseExactly(arguments);
    // A resumed run was handed the script's options among its arguments already, and adding them
    // again would repeat each --let.
    if (!options || options->script.empty() || options->IsResumed()) return options;

    const std::vector<std::string> scripted = OptionsOfScript(options->script);
    arguments.insert(arguments.begin(), scripted.begin(), scripted.end());
    return ParseExactly(arguments);
}
