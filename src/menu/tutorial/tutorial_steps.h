// The values of the tutorial's index, named after the step that runs while it has that value.
#pragma once

namespace TutorialStep {

inline constexpr int kFirstRun = 1, kEquipment = 2, kCharacter = 3, kGacha = 4, kStageSelection = 5, kFirstStage = 6;
inline constexpr int kChallenge = 7, kCourage = 8, kExpedition = 9, kGrowthFund = 10, kSubscription = 11;
inline constexpr int kPiggyBank = 12, kExtreme = 13, kFinished = 14;

// The account level from which the growth fund, the subscription and the piggy bank are introduced.
inline constexpr int kOffersAccountLevel = 5;

// The counted runs after which the piggy bank is introduced.
inline constexpr int kPiggyBankRuns = 5;

}  // namespace TutorialStep
