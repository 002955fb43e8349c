// One record kept as a JSON file in the data folder, under a random name that a preference holds.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/records.h"

namespace Wildmarch::Common {

class LocalData {
public:
    // The key exists, and so does the file that it names.
    static bool CheckLocalDataExist(const std::string& keySaveData);

    template <class T>
    static std::optional<T> LoadDataToLocal(const std::string& keySaveData) {
        const std::optional<std::string> text = ReadText(keySaveData);
        if (!text) return std::nullopt;
        std::optional<T> record = Records::FromJson<T>(*text);
        if (!record) LogNoRecord();
        return record;
    }

    // Names the file first, when the key has none yet.
    template <class T>
    static void SaveDataToLocal(const std::string& keySaveData, const T& dataToSave) {
        WriteText(keySaveData, Records::ToJson(dataToSave).ToText());
    }

private:
    static std::optional<std::string> ReadText(const std::string& keySaveData);
    static void WriteText(const std::string& keySaveData, const std::string& text);
    static void LogNoRecord();
};

}  // namespace Wildmarch::Common
