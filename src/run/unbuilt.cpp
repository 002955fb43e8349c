// Bodies that are still to be written.
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/panels/number_counter.h"
#include "run/panels/panel_gameplay_result.h"
#include "run/pools/spawn_manager.h"
#include "run/resume/continus_gameplay.h"
#include "run/resume/panel_resume_gameplay.h"
#include "run/stage/stage_event_manager.h"

// The language allows each of these methods a single body in the program. When one gets its body
// in another source file, the one here has to go in the same change, or the link fails on a
// duplicate symbol. Deleting one without a replacement breaks the link wherever the method is
// called, and for a virtual method usually even where it is not.
REGISTER(GameManager)
void GameManager::Death() { NotBuiltYet("GameManager::Death"); }
// The co_return is what makes this a coroutine: without it the body would be a plain function that
// ends without returning its Routine. There is no co_await, so once the body runs it goes to its
// end without a pause.
Routine GameManager::ReviveComplete() {
    NotBuiltYet("GameManager::ReviveComplete");
    co_return;
}
// The parameters have no names, so the body cannot read them and no unused-parameter warning
// arises. A body that needs them has to name them here.
void GameManager::AddPlayerKillCount(float, GlobalEnum::EnemiesType) { NotBuiltYet("GameManager::AddPlayerKillCount"); }
void GameManager::EnableBlackout(float) { NotBuiltYet("GameManager::EnableBlackout"); }
void GameManager::CloseScene() { NotBuiltYet("GameManager::CloseScene"); }
void GameManager::SaveContinue(int) { NotBuiltYet("GameManager::SaveContinue"); }
void GameManager::LoadContinue() { NotBuiltYet("GameManager::LoadContinue"); }
void GameManager::DeleteContinue() { NotBuiltYet("GameManager::DeleteContinue"); }
bool GameManager::SaveIsLoaded() const {
    NotBuiltYet("GameManager::SaveIsLoaded");
    // Empty braces make a bool false, so the caller is told that no save is loaded.
    return {};
}
// The first live GameManager keeps the instance, and one created beside it leaves it alone.
// Testing IsAlive lets a new one take over once the earlier one is gone. StageTime::SetTimer and
// the fences go through this instance without a test, so it has to be set before they run.
void GameManager::OnCreate() {
    if (!instance.IsAlive()) instance = this;
}
// OnStart and OnFrame do not call NotBuiltYet, so a GameManager in a scene passes its start and
// its frames in silence.
void GameManager::OnStart() {}
void GameManager::OnFrame() {}
Routine GameManager::WaitingForGameplay() {
    NotBuiltYet("GameManager::WaitingForGameplay");
    co_return;
}
Routine GameManager::CountDown() {
    NotBuiltYet("GameManager::CountDown");
    co_return;
}
void GameManager::BindStage() { NotBuiltYet("GameManager::BindStage"); }
void GameManager::ApplyModeEffects() { NotBuiltYet("GameManager::ApplyModeEffects"); }
Routine GameManager::AfterDeath() {
    NotBuiltYet("GameManager::AfterDeath");
    co_return;
}
Routine GameManager::CloseEssentialScene() {
    NotBuiltYet("GameManager::CloseEssentialScene");
    co_return;
}
REGISTER(GameplayUIManager)
void GameplayUIManager::FirstKillAndCoinSetup() { NotBuiltYet("GameplayUIManager::FirstKillAndCoinSetup"); }
void GameplayUIManager::SetStageTitle(const std::string&) { NotBuiltYet("GameplayUIManager::SetStageTitle"); }
void GameplayUIManager::UpdateCoinValue(float) { NotBuiltYet("GameplayUIManager::UpdateCoinValue"); }
void GameplayUIManager::UpdateKillCountValue(float) { NotBuiltYet("GameplayUIManager::UpdateKillCountValue"); }
void GameplayUIManager::SetPlayerDMGCount(int) { NotBuiltYet("GameplayUIManager::SetPlayerDMGCount"); }
std::string GameplayUIManager::SetNumber(int) {
    NotBuiltYet("GameplayUIManager::SetNumber");
    // An empty string, not "0": text built from it shows nothing in that place.
    return {};
}
void GameplayUIManager::FirstEXPandLevelSetup(float) { NotBuiltYet("GameplayUIManager::FirstEXPandLevelSetup"); }
void GameplayUIManager::UpdateEXPBarValue(float) { NotBuiltYet("GameplayUIManager::UpdateEXPBarValue"); }
void GameplayUIManager::UpdateEXPBarNextLevel(float, float) { NotBuiltYet("GameplayUIManager::UpdateEXPBarNextLevel"); }
void GameplayUIManager::ShowLevelUpPanel(Ref<PlayerStatus>) { NotBuiltYet("GameplayUIManager::ShowLevelUpPanel"); }
void GameplayUIManager::HideLevelUpPanel() { NotBuiltYet("GameplayUIManager::HideLevelUpPanel"); }
Ref<SkillLevelUp> GameplayUIManager::GetPanelLevelUp() const {
    NotBuiltYet("GameplayUIManager::GetPanelLevelUp");
    // A default Ref refers to nothing, so the result has to be tested before it is used.
    return {};
}
void GameplayUIManager::CountCurrentEXP() { NotBuiltYet("GameplayUIManager::CountCurrentEXP"); }
void GameplayUIManager::PrepareForBossOrWaveBattle(bool) {
    NotBuiltYet("GameplayUIManager::PrepareForBossOrWaveBattle");
}
void GameplayUIManager::CheckingBossIcon(bool) { NotBuiltYet("GameplayUIManager::CheckingBossIcon"); }
void GameplayUIManager::ShowBossUI(const std::string&) { NotBuiltYet("GameplayUIManager::ShowBossUI"); }
void GameplayUIManager::UpdateBossUI(float) { NotBuiltYet("GameplayUIManager::UpdateBossUI"); }
void GameplayUIManager::HideBossUI() { NotBuiltYet("GameplayUIManager::HideBossUI"); }
void GameplayUIManager::SetBossBarType(int) { NotBuiltYet("GameplayUIManager::SetBossBarType"); }
// StageTime::SetTimer calls this with the time of the timeline's last entry, and sets the value to
// 0 right after. StageTime has no display before that, so the maximum reaches the bar ahead of its
// first value.
void GameplayUIManager::SetMaxValueBossTimerBar(float) { NotBuiltYet("GameplayUIManager::SetMaxValueBossTimerBar"); }
// After SetTimer, StageTime::OnFrame calls this in each frame in which the run is neither paused
// nor held by a boss, so a body here has to be cheap. It also has to cope with values above the
// maximum, because that clock does not stop at endTime.
void GameplayUIManager::SetValueBossTimerBar(float) { NotBuiltYet("GameplayUIManager::SetValueBossTimerBar"); }
void GameplayUIManager::OpenMenu() { NotBuiltYet("GameplayUIManager::OpenMenu"); }
void GameplayUIManager::CloseMenu() { NotBuiltYet("GameplayUIManager::CloseMenu"); }
void GameplayUIManager::OpenRevive(float) { NotBuiltYet("GameplayUIManager::OpenRevive"); }
void GameplayUIManager::CloseRevive() { NotBuiltYet("GameplayUIManager::CloseRevive"); }
void GameplayUIManager::ReviveUsingRevivalToken() { NotBuiltYet("GameplayUIManager::ReviveUsingRevivalToken"); }
void GameplayUIManager::ReviveUsingDiamond() { NotBuiltYet("GameplayUIManager::ReviveUsingDiamond"); }
void GameplayUIManager::ReviveUsingAds() { NotBuiltYet("GameplayUIManager::ReviveUsingAds"); }
void GameplayUIManager::SkipRevive() { NotBuiltYet("GameplayUIManager::SkipRevive"); }
void GameplayUIManager::ClosePopUpReviveMessage() { NotBuiltYet("GameplayUIManager::ClosePopUpReviveMessage"); }
void GameplayUIManager::OpenGameOver(bool) { NotBuiltYet("GameplayUIManager::OpenGameOver"); }
void GameplayUIManager::CloseGameOver() { NotBuiltYet("GameplayUIManager::CloseGameOver"); }
void GameplayUIManager::SpawnRewardObject(RewardType, RarityReward, float) {
    NotBuiltYet("GameplayUIManager::SpawnRewardObject");
}
void GameplayUIManager::SpawnFromPlayerCurrency() { NotBuiltYet("GameplayUIManager::SpawnFromPlayerCurrency"); }
void GameplayUIManager::SpawnTutorialReward() { NotBuiltYet("GameplayUIManager::SpawnTutorialReward"); }
void GameplayUIManager::DoubleReward() { NotBuiltYet("GameplayUIManager::DoubleReward"); }
void GameplayUIManager::ReturnToMainMenu() { NotBuiltYet("GameplayUIManager::ReturnToMainMenu"); }
int GameplayUIManager::GetCurrLevel() const {
    NotBuiltYet("GameplayUIManager::GetCurrLevel");
    // The level and EXP setters below store nothing, so SetCurrLevel(5) followed by GetCurrLevel()
    // still gives 0.
    return {};
}
void GameplayUIManager::SetCurrLevel(int) { NotBuiltYet("GameplayUIManager::SetCurrLevel"); }
float GameplayUIManager::GetMaxEXP() const {
    NotBuiltYet("GameplayUIManager::GetMaxEXP");
    // A caller that divides GetCurrEXP by this gets 0 / 0, which is NaN for floats, so it has to
    // test for zero first.
    return {};
}
void GameplayUIManager::SetMaxEXP(float) { NotBuiltYet("GameplayUIManager::SetMaxEXP"); }
float GameplayUIManager::GetCurrEXP() const {
    NotBuiltYet("GameplayUIManager::GetCurrEXP");
    return {};
}
void GameplayUIManager::SetCurrEXP(float) { NotBuiltYet("GameplayUIManager::SetCurrEXP"); }
float GameplayUIManager::GetGameTimer() const {
    NotBuiltYet("GameplayUIManager::GetGameTimer");
    // StageTime keeps its own seconds, and StageOutcome measures its milestones by those, so
    // neither depends on this value.
    return {};
}
void GameplayUIManager::SetGameTimer(float) { NotBuiltYet("GameplayUIManager::SetGameTimer"); }
void GameplayUIManager::SetEventIndex(int) { NotBuiltYet("GameplayUIManager::SetEventIndex"); }
void GameplayUIManager::SetCurrCoin(int) { NotBuiltYet("GameplayUIManager::SetCurrCoin"); }
// Leaves currKill as it is. StageOutcome reads that field directly for stage records and the piggy
// bank, so it sees no change from this call.
void GameplayUIManager::SetCurrKill(int) { NotBuiltYet("GameplayUIManager::SetCurrKill"); }
void GameplayUIManager::OnStart() {}
void GameplayUIManager::OnFrame() {}
void GameplayUIManager::UpdateTimer() { NotBuiltYet("GameplayUIManager::UpdateTimer"); }
// A coroutine keeps a copy of each by-value parameter in its own frame, so the Ref stays usable
// across waits even after the caller has returned.
Routine GameplayUIManager::CelebrateLevelUp(Ref<PlayerStatus>) {
    NotBuiltYet("GameplayUIManager::CelebrateLevelUp");
    co_return;
}
// The list comes by const reference: a body can act on the orbs but cannot remove entries from the
// caller's vector.
void GameplayUIManager::MergeOrbs(const std::vector<Ref<PickableExp>>&) { NotBuiltYet("GameplayUIManager::MergeOrbs"); }
void GameplayUIManager::DropNewEXP(int) { NotBuiltYet("GameplayUIManager::DropNewEXP"); }
Routine GameplayUIManager::HideWaveWarning() {
    NotBuiltYet("GameplayUIManager::HideWaveWarning");
    co_return;
}
void GameplayUIManager::RevivalCheck() { NotBuiltYet("GameplayUIManager::RevivalCheck"); }
void GameplayUIManager::ReviveButtonInteract(bool) { NotBuiltYet("GameplayUIManager::ReviveButtonInteract"); }
void GameplayUIManager::ShowRevivesLeft() { NotBuiltYet("GameplayUIManager::ShowRevivesLeft"); }
void GameplayUIManager::ShowReviveMessage(const std::string&, const std::string&) {
    NotBuiltYet("GameplayUIManager::ShowReviveMessage");
}
// Does not call NotBuiltYet, so both values of the flag pass in silence, and SpendRevive is not
// reached from here.
void GameplayUIManager::OnRewardedVideoSuccessRevive(bool) {}
void GameplayUIManager::SpendRevive() { NotBuiltYet("GameplayUIManager::SpendRevive"); }
Routine GameplayUIManager::LoadResultScreen() {
    NotBuiltYet("GameplayUIManager::LoadResultScreen");
    co_return;
}
void GameplayUIManager::SetupReward() { NotBuiltYet("GameplayUIManager::SetupReward"); }
REGISTER(ContinusGameplay)
void ContinusGameplay::CountSave(int) { NotBuiltYet("ContinusGameplay::CountSave"); }
bool ContinusGameplay::LoadPlayerData() {
    NotBuiltYet("ContinusGameplay::LoadPlayerData");
    // False, in line with GameManager::SaveIsLoaded: both tell a caller that there is nothing to
    // continue from.
    return {};
}
void ContinusGameplay::LoadData() { NotBuiltYet("ContinusGameplay::LoadData"); }
void ContinusGameplay::DeleteContinueData() { NotBuiltYet("ContinusGameplay::DeleteContinueData"); }
void ContinusGameplay::OnStart() {}
void ContinusGameplay::SaveData(int) { NotBuiltYet("ContinusGameplay::SaveData"); }
void ContinusGameplay::SavePlayerData() { NotBuiltYet("ContinusGameplay::SavePlayerData"); }
void ContinusGameplay::LoadSkill() { NotBuiltYet("ContinusGameplay::LoadSkill"); }
REGISTER(PanelResumeGameplay)
void PanelResumeGameplay::ResumeGameplay() { NotBuiltYet("PanelResumeGameplay::ResumeGameplay"); }
// Neither this nor ResumeGameplay starts a routine, so Discard and Resume below do not run through
// them.
void PanelResumeGameplay::CancelResume() { NotBuiltYet("PanelResumeGameplay::CancelResume"); }
// Empty, so enabling the panel neither calls ShowQuestion nor starts Ask.
void PanelResumeGameplay::OnEnable() {}
void PanelResumeGameplay::ShowQuestion(bool) { NotBuiltYet("PanelResumeGameplay::ShowQuestion"); }
Routine PanelResumeGameplay::Ask() {
    NotBuiltYet("PanelResumeGameplay::Ask");
    co_return;
}
Routine PanelResumeGameplay::Resume() {
    NotBuiltYet("PanelResumeGameplay::Resume");
    co_return;
}
Routine PanelResumeGameplay::Discard() {
    NotBuiltYet("PanelResumeGameplay::Discard");
    co_return;
}
REGISTER(PanelGameplayResult)
void PanelGameplayResult::BacktoMainMenu() { NotBuiltYet("PanelGameplayResult::BacktoMainMenu"); }
void PanelGameplayResult::GetDoubleCoin() { NotBuiltYet("PanelGameplayResult::GetDoubleCoin"); }
// A plain method such as BacktoMainMenu cannot wait, since co_await is allowed only inside a
// coroutine. Any pause before leaving therefore belongs in this routine.
Routine PanelGameplayResult::ToMainMenu() {
    NotBuiltYet("PanelGameplayResult::ToMainMenu");
    co_return;
}
// Empty, so starting the panel reaches neither GetAllData nor ShowOutcome.
void PanelGameplayResult::OnStart() {}
void PanelGameplayResult::GetAllData() { NotBuiltYet("PanelGameplayResult::GetAllData"); }
void PanelGameplayResult::ShowOutcome(const std::string&, bool) { NotBuiltYet("PanelGameplayResult::ShowOutcome"); }
Routine PanelGameplayResult::AnimateResultPanel(bool) {
    NotBuiltYet("PanelGameplayResult::AnimateResultPanel");
    co_return;
}
Routine PanelGameplayResult::ShowRewards() {
    NotBuiltYet("PanelGameplayResult::ShowRewards");
    co_return;
}
void PanelGameplayResult::DoubleCoinAds(bool) { NotBuiltYet("PanelGameplayResult::DoubleCoinAds"); }
REGISTER(NumberCounter)
void NumberCounter::StartToCount(int, float, float, float) { NotBuiltYet("NumberCounter::StartToCount"); }
REGISTER(StageEventManager)
void StageEventManager::TutorialBossGo() { NotBuiltYet("StageEventManager::TutorialBossGo"); }
int StageEventManager::GetMaxIndex() const {
    NotBuiltYet("StageEventManager::GetMaxIndex");
    // GetCurrentIndex gives the real eventIndexer while this gives 0, so a test for having reached
    // the maximum already holds at the start, 0 against 0.
    return {};
}
void StageEventManager::ShowRewardBasic() { NotBuiltYet("StageEventManager::ShowRewardBasic"); }
void StageEventManager::ShowWarningLabel(bool) { NotBuiltYet("StageEventManager::ShowWarningLabel"); }
void StageEventManager::AddEnemy(Shared<EnemyData>, int) { NotBuiltYet("StageEventManager::AddEnemy"); }
void StageEventManager::SpawnEnemies(const StageEvent&) { NotBuiltYet("StageEventManager::SpawnEnemies"); }
void StageEventManager::PrepareBoss(const StageEvent&) { NotBuiltYet("StageEventManager::PrepareBoss"); }
// Static, as RearmCrates is: no StageEventManager is needed for the call, and neither body can
// reach the indexers or the timelines without being handed one.
void StageEventManager::SpawnPickups(Ref<Object>, int) { NotBuiltYet("StageEventManager::SpawnPickups"); }
void StageEventManager::RearmCrates() { NotBuiltYet("StageEventManager::RearmCrates"); }
void StageEventManager::OnCreate() {}
// Fills neither stageData nor dropObjectData. StageTime does not rely on them: it takes the
// timeline from the WorldManager's mode.
void StageEventManager::OnStart() {}
// With this empty, no frame asks Due for an entry, and both indexers keep the values they were
// given.
void StageEventManager::OnFrame() {}
const StageEvent* StageEventManager::Due(const EventData&, int) const {
    NotBuiltYet("StageEventManager::Due");
    // A null pointer, so a caller has to test it before reading the entry. The entry is const,
    // which keeps the shared timeline from being changed through it.
    return {};
}
void StageEventManager::Perform(const StageEvent&) { NotBuiltYet("StageEventManager::Perform"); }
void StageEventManager::DropObjects(int) { NotBuiltYet("StageEventManager::DropObjects"); }
// The boss comes as a Shared by value, so the routine's frame holds a share of it and the data
// outlives the caller's own. A reference could dangle after the first wait.
Routine StageEventManager::SendBoss(Shared<EnemyData>, bool) {
    NotBuiltYet("StageEventManager::SendBoss");
    co_return;
}
Routine StageEventManager::Win() {
    NotBuiltYet("StageEventManager::Win");
    co_return;
}
REGISTER(SpawnManager)
void SpawnManager::SpawnObject(Vec3, Ref<Object>) { NotBuiltYet("SpawnManager::SpawnObject"); }
// Same first-come rule as in GameManager::OnCreate: a later SpawnManager takes the instance only
// when the one it names is no longer alive.
void SpawnManager::OnCreate() {
    if (!instance.IsAlive()) instance = this;
}
void SpawnManager::OnStart() {}
// SpawnObject is a component here and also a method of SpawnManager. Inside SpawnManager's own
// members the plain name finds the method.
REGISTER(SpawnObject)
void SpawnObject::Spawn() { NotBuiltYet("SpawnObject::Spawn"); }
