// The preference keys that the record shares with the start-up and the menu.
#pragma once

namespace RecordPrefs {

inline constexpr char kSaveDataPath[] = "SaveDataPath";  // the save file's name, without ".save"
inline constexpr char kOnUsingLocal[] = "OnUsingLocal";  // 1 when the device's record was kept at start-up
inline constexpr char kNewFlag[] = "NEW_FLAG";           // 1 when only the device's record has coins or gems
inline constexpr char kFirstLoading[] = "FirstLoading";  // 0 from the start until the menu's first reconnect

}  // namespace RecordPrefs
