#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

// Small values that outlast the application, kept in prefs.json of the data folder. A key holds one type: reading it
// as another gives the fallback. Changes are handed to the disk at the end of the frame that made them, without the
// frame waiting for it (Files::WriteInBackground), and written at quit.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The name of a file of the data folder kept here. Nothing when the key is missing; a text that is no plain name
    // (Files::IsPlainName) is logged and its key deleted, so that the caller makes a new name as for a missing key.
    // So is the name that one of the keys `taken` holds, which is that key's file: files whose names are kept apart
    // name those that go before them, so that an edited name cannot have one written over or deleted with another.
    static std::optional<std::string> GetFileName(std::string_view key,
                                                  std::initializer_list<std::string_view> taken = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the changes now. Call it before writing a file whose name is kept here. A failure is logged.
    static void Save();
    // Hands the changes to the disk now, without waiting, ahead of whatever is handed to Files::WriteInBackground
    // after it: for a file written in the background whose name is kept here.
    static void SaveAhead();
    // Writes the changes and those files as one (see Files::WriteTogether), for files that must agree with what is
    // kept here. A failure is logged, and gives false.
    static bool SaveTogetherWith(std::vector<FileChange> files);

    // For tools: every key in alphabetical order, and a value of any type as text.
    static std::vector<std::string> Keys();
    static std::string GetAsText(std::string_view key);
};
