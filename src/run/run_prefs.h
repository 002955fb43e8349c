// The preferences that a run shares with the menu and the skill offers.
#pragma once

namespace RunPrefs {

inline constexpr const char* kFromResume = "from_resume";      // 1 from a resume until the result
inline constexpr const char* kRefreshCount = "refresh_count";  // free refreshes of the skill offer
inline constexpr const char* kSaveContinuePath = "SaveContinuePath";
inline constexpr const char* kStageIndex = "StageIndex";  // the selected stage, from 0
inline constexpr const char* kNewStageUnlocked = "NewStageUnlocked";
inline constexpr const char* kComic = "comic";              // chapters of the story that are open
inline constexpr const char* kSettingFrom = "SettingFrom";  // 1 when the settings were opened from a run
inline constexpr const char* kDamageTextsOff = "DMGMessageToggle";
inline constexpr const char* kVorganDialogSeen = "VorganDial01";

}  // namespace RunPrefs
