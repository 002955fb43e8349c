/*
 * Plays a script against the game and turns the outcome into the exit code. main parses the
 * options and hands them to Drive, which points standard input at the script and settles the data
 * folder before RunScript builds the Driver. RunScript then feeds it one line after another until
 * the input ends or a command throws, and prints the scenes, the texts and the log for a failed
 * line.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "drive/driver.h"
#include "drive/report.h"

namespace fs = std::filesystem;

namespace {

// A byte at a time: after a restart, the new process must find the rest of the script unread.
bool ReadLine(std::string& text) {
    text.clear();
    char character = 0;
    while (read(STDIN_FILENO, &character, 1) == 1) {
        if (character == '\n') return true;
        text += character;
    }
    // A last line without a newline still counts, and an empty line in the middle returns true
    // with empty text.
    return !text.empty();
}

void MakeStandardInput(const std::string& path) {
    // The copy that dup2 makes does not carry O_CLOEXEC, so standard input outlives an exec with
    // its read position.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || dup2(file, STDIN_FILENO) < 0) Driver::Fail("cannot read " + path);
}

std::string MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "wildmarch-drive-XXXXXX").string();
    // mkdtemp writes the name it chose into the pattern itself.
    if (!mkdtemp(pattern.data())) Driver::Fail("cannot make " + pattern);
    return pattern;
}

bool RunScript(const DriveOptions& options) {
    Driver driver(options);
    std::string text = "(the start)";
    try {
        driver.Begin();
        while (ReadLine(text)) {
            ++driver.lineNumber;
            driver.Run(text);
        }
        // A failure while quitting is then reported under this name, not under the last command.
        text = "(the end)";
        driver.Quit();
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED at line {}: {}\n  {}\n", driver.lineNumber, text, error.what());
        PrintScenes();
        PrintTexts();
        fmt::print("the log ends:\n");
        driver.PrintLastLog();
        return false;
    }
}

bool Drive(DriveOptions options) {
    // A resumed process inherits standard input partly read; opening the script again would start
    // it over.
    if (!options.script.empty() && !options.IsResumed()) MakeStandardInput(options.script);
    std::string& dataFolder = options.launch.engine.dataFolder;
    if (dataFolder.empty()) {
        dataFolder = MakeTemporaryFolder();
        options.ownsDataFolder = true;
    }
    // The Driver is gone once this returns, so the folder is removed only after it.
    const bool held = RunScript(options);
    if (options.ownsDataFolder) fs::remove_all(dataFolder);
    return held;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const std::optional<DriveOptions> options = DriveOptions::Parse({argv + 1, argv + argc});
        return !options || Drive(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wildmarch-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
