/*
 * Parses the command line into the server's options, then serves until SIGINT or SIGTERM arrives.
 * A std::exception thrown while serving is printed to stderr and makes the exit status 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/local_server.h"

namespace {

std::filesystem::path DefaultAssetsDir() {
    // This Linux link names the running binary, so the default folder does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / ASSETS_FROM_BINARY;
}

void ServeUntilInterrupted(const server::Options& options) {
    // Blocked before the server's threads exist, so that they inherit the mask and only sigwait sees the signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Lives until the signal arrives: returning from sigwait ends the scope, and the destructor
    // runs before the process exits.
    const server::LocalServer localServer(options);
    std::cout << "Listening on " << localServer.BaseUrl() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.assetsDir = DefaultAssetsDir()};
    CLI::App app("The Wildmarch game server, on loopback only.");
    app.add_option("--port", options.port, "Port to listen on; any free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Folder of the database")->required();
    app.add_option("--assets-dir", options.assetsDir, "The game's assets folder");
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilInterrupted(options);
    } catch (const std::exception& error) {
        std::cerr << "wildmarch-server: " << error.what() << '\n';
        return 1;
    }
}
