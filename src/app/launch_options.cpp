/*
 * Binds the shared command-line options to the fields of LaunchOptions, and has the size and the
 * server address checked while CLI11 parses, so that a bad value ends as a parse error.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/platform/web_page.h"

namespace {

constexpr int kSmallestSide = 120, kLargestSide = 8192;  // pixels

void ReadSize(const std::string& text, EngineOptions& into) {
    char trailing = 0;
    // The last %c catches what follows the size: "540x960" fills two fields and passes, "540x960p"
    // fills three and is refused. At most five characters are read per number, which keeps it
    // within an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &into.width, &into.height, &trailing) == 2;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!wellFormed || !fits(into.width) || !fits(into.height)) {
        throw CLI::ValidationError("--size", "expected a size such as 540x960, not " + text);
    }
}

std::string CheckWebAddress(const std::string& text) {
    // CLI11 takes an empty answer as valid and other text as the error.
    return IsWebAddress(text) ? "" : "expected an http:// or https:// address, not " + text;
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", engine.dataFolder, "Where saves and settings are kept")->type_name("DIR");
    CLI::Option* server = commandLine.add_option("--server", serverUrl, "Play on this server, not the built-in one");
    server->type_name("URL")->check(CheckWebAddress);
    commandLine.add_flag("--offline", offline, "Reach no server at all")->excludes(server);
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ReadSize(text, engine); }, "In pixels; 540x960 by default")
        ->type_name("WxH");
}
