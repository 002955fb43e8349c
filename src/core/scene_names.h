// The names under which the game's scenes are loaded.
#pragma once

namespace Wildmarch::Constants::ConstantSceneName {

// The texts, not the identifiers, are what Scenes::Load and Scenes::Close receive, so a text has
// to change together with the scene it names. These are arrays: comparing one with a std::string
// compares the text, but comparing two of them with == would compare addresses.
inline constexpr char announcement[] = "Announcement";
inline constexpr char character[] = "Character";
inline constexpr char comic[] = "Comic";
// CommonManager reads its text as a name, a blank and a delay, so a name with a blank inside, like
// this one, has to be opened another way.
inline constexpr char courageTest[] = "Courage Test";
inline constexpr char currencyAnimator[] = "Currency Animator";
inline constexpr char dailyLoginEvent[] = "DailyLoginEvent";
// SceneController::UnloadScenes closes the loaded scenes of this name.
inline constexpr char dailyRewards[] = "DailyRewards";
inline constexpr char dataCon[] = "DataCon";
inline constexpr char dialog[] = "Dialog";
inline constexpr char equipment[] = "Equipment";
inline constexpr char expedition[] = "Expedition";
inline constexpr char gameplayResult[] = "GameplayResult";
inline constexpr char growthFund[] = "GrowthFund";
inline constexpr char inventory[] = "Inventory";
inline constexpr char launchMission[] = "LaunchMission";
inline constexpr char levelUp[] = "LevelUp";
inline constexpr char mailbox[] = "Mailbox";
inline constexpr char merging[] = "Merging";
inline constexpr char mission[] = "Mission";
inline constexpr char monthlySub[] = "MonthlySub";
inline constexpr char newCostumeSetup[] = "New Costume Setup";
inline constexpr char openChest[] = "OpenChest";
inline constexpr char openGacha[] = "OpenGacha";
inline constexpr char piggyBank[] = "PiggyBank";
inline constexpr char profile[] = "Profile";
inline constexpr char rewardPopUp[] = "RewardPopUp";
inline constexpr char setting[] = "Setting";
// TestBackScene::CloseThisScene compares its argument with this text to decide whether the shop's
// own closing steps run first.
inline constexpr char shop[] = "Shop";
inline constexpr char story[] = "Story";
inline constexpr char tutorialUI[] = "Tutorial UI";
inline constexpr char webview[] = "Webview";
// The leading underscore belongs to the scene's name. In an identifier, an underscore before a
// small letter is reserved only in the global namespace, so these are allowed here.
inline constexpr char _challengeMainMenu[] = "_ChallengeMainMenu";
inline constexpr char _essential[] = "_Essential";
inline constexpr char _loading[] = "_Loading";
inline constexpr char _mainMenu[] = "_MainMenu";
inline constexpr char _stageSelection[] = "_StageSelection";
inline constexpr char gameplayCheatMode[] = "GameplayCheatMode";
inline constexpr char gameplayHorizontal[] = "GameplayHorizontal";
inline constexpr char gameplayOpenWorld[] = "GameplayOpenWorld";
inline constexpr char gameplaySquare[] = "GameplaySquare";
inline constexpr char gameplayVertical[] = "GameplayVertical";
inline constexpr char leaderboard[] = "Leaderboard";
inline constexpr char redeem[] = "Redeem";
// SceneController takes a transition to be running while a scene of this name is loading or
// loaded, so leaving it open holds back the transitions that follow.
inline constexpr char sceneTransition[] = "SceneTransition";
inline constexpr char tesScene[] = "TesScene";
inline constexpr char tileEditor[] = "Tile Editor";
// The tower mode's identifiers drop the underscores that the texts carry, so a text can't be
// worked out from its identifier.
inline constexpr char towermodeSelectTower[] = "TowerMode_SelectTower";
inline constexpr char towermodeLobby[] = "TowerMode_Lobby";
inline constexpr char towerModeGameplaySquare[] = "TowerMode_GameplaySquare";
inline constexpr char towermodeRewardBasic[] = "TowerMode_Reward_Basic";
inline constexpr char towermodeTransition[] = "TowerMode_Transition";
inline constexpr char towermodeFloorTransition[] = "TowerMode_FloorTransition";
inline constexpr char towermodeReward1Cursedengine[] = "TowerMode_Reward1_CursedEngine";
inline constexpr char towermodeReward2SelectedCard[] = "TowerMode_Reward2_SelectedCard";

}  // namespace Wildmarch::Constants::ConstantSceneName

namespace SceneName = Wildmarch::Constants::ConstantSceneName;
