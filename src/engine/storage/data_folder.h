#pragma once

#include <memory>
#include <string>

class Descriptor;

// The folder of the player's saves, held against other processes for as long as this lives. An application takes it
// before it starts the engine or anything else that writes there.
class DataFolder {
public:
    // $XDG_DATA_HOME/<application>, or the same below ~/.local/share.
    static std::string DefaultPath(const std::string& application);

    // Creates it if need be. Throws FileError, with a line fit to show the player, when it is in use or unwritable.
    explicit DataFolder(const std::string& path);
    ~DataFolder();

private:
    std::unique_ptr<Descriptor> lock;
};
