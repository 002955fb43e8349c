// The values of TutorialManager's tutorialIndex that other features act on.
#pragma once

namespace TutorialStep {

inline constexpr int kGuidedRun = 1;
inline constexpr int kFirstStage = 6;  // the first that the player starts alone

}  // namespace TutorialStep
