// Hands the outcome of the run that has just ended to the player's progress, the missions and the analytics.
#pragma once

#include <string>

namespace StageOutcome {

// How many of the stage's three time milestones a run of that length has reached.
int Milestones(float secondsPlayed, float duration);

// Neither is for a trial.
void RecordWin();
void RecordLoss();
void CountForPiggyBank();
// An analytics event of a normal or extreme stage; nothing in the other modes.
void LogEvent(const std::string& what, int stageLevel);

// When that stage ends the next chapter: opens the chapter, and gives its comic's scene. Else "".
std::string UnlockComic(int stageNumber);

}  // namespace StageOutcome
