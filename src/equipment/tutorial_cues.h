// What the equipment and character screens tell the tutorial.
#pragma once

#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"

// The values of TutorialManager::TutorialEquipment.
namespace EquipmentCue {
inline constexpr int kShowList = 5, kDialogOpened = 7, kLevelledUp = 8, kPointAtMerge = 9, kDialogClosed = 10;
inline constexpr int kMergeOpened = 11;
}  // namespace EquipmentCue

// The values of TutorialManager::TutorialCharacter.
namespace CharacterCue {
inline constexpr int kPointAtScreen = 0, kScreenOpened = 1, kShowCharacter = 2, kLevelledUp = 4, kScreenClosed = 5;
}  // namespace CharacterCue

// Preferences that are 1 once the lessons have come that far.
namespace LessonPrefs {
inline constexpr char kMergeReached[] = "TutorialEq";
inline constexpr char kMergeDone[] = "TutorialEqUp";
inline constexpr char kCharacterDone[] = "TutorialChar";
}  // namespace LessonPrefs

inline constexpr float kLessonDelay = 0.5f;  // seconds from a screen's opening to its first hint

inline bool IsLesson(int tutorialStep) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial->onTutorial && tutorial->tutorialIndex == tutorialStep;
}

inline bool IsEquipmentLesson() { return IsLesson(TutorialStep::kEquipment); }
inline bool IsCharacterLesson() { return IsLesson(TutorialStep::kCharacter); }
