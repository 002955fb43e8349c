// The preference keys that the record shares with the start-up and the menu.
#pragma once

namespace RecordPrefs {

inline constexpr char kSaveDataPath[] = "SaveDataPath";   // the save file's name, without ".save"
inline constexpr char kOnUsingLocal[] = "OnUsingLocal";   // 1 when the device's record was kept at start-up
inline constexpr char kNewFlag[] = "NEW_FLAG";            // 1 when only the device's record has coins or gems
inline constexpr char kFirstLoading[] = "FirstLoading";   // 0 from the start until the menu's first reconnect
inline constexpr char kRecordUnsent[] = "record_unsent";  // 1 while the file holds changes the server has not confirmed
inline constexpr char kRecordServerCopy[] = "record_server_copy";  // fingerprint of the record the server last held
// Fingerprints of the copies sent since the last login whose answers never came, comma-separated, oldest first.
inline constexpr char kRecordSentCopies[] = "record_sent_copies";

}  // namespace RecordPrefs
