// The counters, the clock, the experience bar and the pause menu.
#include "run/display/gameplay_ui_manager.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/tutorial/tutorial_game_play_controller.h"
#include "run/afk_detector.h"
#include "run/display/short_number.h"
#include "run/game_manager.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "run/run_prefs.h"
#include "run/stage/stage_time.h"
#include "skills/offers/skill_level_up.h"

REGISTER(GameplayUIManager)

void GameplayUIManager::OnStart() { FirstKillAndCoinSetup(); }

void GameplayUIManager::OnFrame() {
    if (stageTime) UpdateTimer();
}

// Closing the pause menu always lets the run go on, so it must not open over another pause. An ended run stays still,
// though a level-up offer or a chest that was open when it ended lets the run go on as it closes.
void GameplayUIManager::OnLateFrame() {
    if (gameOver) GameManager::instance->onPause = true;
    pauseButton->interactable = !GameManager::IsPaused();
}

void GameplayUIManager::FirstKillAndCoinSetup() {
    // The counts are 0, unless a resumed run has restored them.
    UpdateCoinValue(currCoin);
    UpdateKillCountValue(currKill);
    // Adding 0 only redraws the total, so a count that is already there survives.
    SetPlayerDMGCount(0);
    // The stored index counts from 0: index 4 is shown as stage 5.
    for (const Ref<Label> label : {stageText, stageText2}) label->SetText(Prefs::GetInt(RunPrefs::kStageIndex) + 1);
}

void GameplayUIManager::SetStageTitle(const std::string& title) {
    for (const Ref<Object> normal : {normalStageText, onBossStageText}) normal->SetActive(false);
    for (const Ref<Object> special : {specialStageText, onBossSpecialStageText}) {
        special->SetActive(true);
        special->Get<Label>()->SetText(title);
    }
    object->Get<TutorialGamePlayController>()->TutorialCheck();
}

std::string GameplayUIManager::SetNumber(int number) { return ShortNumber(number); }

void GameplayUIManager::UpdateCoinValue(float coins) {
    // The fraction is dropped for the label only; 12.7 coins stay 12.7 here and are drawn from 12.
    currCoin = coins;
    coinCountText->SetText(SetNumber(static_cast<int>(coins)));
}

void GameplayUIManager::UpdateKillCountValue(float kills) {
    currKill = kills;
    killCountText->SetText(SetNumber(static_cast<int>(kills)));
}

void GameplayUIManager::SetPlayerDMGCount(int value) {
    // Summed in 64 bits because two ints can overflow one. The total then stops at the largest int
    // instead of wrapping to a negative number.
    const std::int64_t total = std::int64_t{playerDMGCount} + value;
    playerDMGCount = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    dmgCountText->SetText(SetNumber(playerDMGCount));
}

std::string GameplayUIManager::ClockText(float time) {
    // A negative time shows as zero. Minutes do not roll over into hours: 3661.5 seconds become
    // "61 : 01".
    const int seconds = std::max(static_cast<int>(time), 0);
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

void GameplayUIManager::UpdateTimer() {
    constexpr int kMergeSecond = 3;  // of each minute
    timeTemp = stageTime->GetTime();
    for (const Ref<Label> label : {timerText, timerText2}) label->SetText(ClockText(timeTemp));
    // The clock reads 3, 63 or 123 seconds for many frames in a row, and each would start a merge.
    // The flag lets the first one through and holds for longer than that second lasts, so a
    // running clock gives one merge a minute.
    if (static_cast<int>(timeTemp) % 60 != kMergeSecond || onEXPCount) return;
    onEXPCount = true;
    After(2, [this] { onEXPCount = false; });
    CountCurrentEXP();
}

void GameplayUIManager::FirstEXPandLevelSetup(float nextEXPValue) {
    levelUpText->SetText(1);
    eXPBarSlider->value = 0;
    eXPBarSlider->maxValue = nextEXPValue;
}

void GameplayUIManager::UpdateEXPBarValue(float experience) { eXPBarSlider->value = experience; }

void GameplayUIManager::UpdateEXPBarNextLevel(float newEXPValue, float newLevelValue) {
    // The level is kept counting from 0 and shown one higher: a new value of 4 is displayed as 5.
    playerLevel = static_cast<int>(newLevelValue);
    levelUpText->SetText(playerLevel + 1);
    eXPBarSlider->maxValue = std::trunc(newEXPValue);
}

void GameplayUIManager::ShowLevelUpPanel(Ref<PlayerStatus> player) {
    GameManager::instance->onPause = true;
    player->playerMovement->IdleOpenChest();
    Start(CelebrateLevelUp(player));
}

// The pose, particles and sounds come after half a second, the offer half a second later, and the
// particles stop one second after that.
Routine GameplayUIManager::CelebrateLevelUp(Ref<PlayerStatus> player) {
    co_await Seconds(0.5f);
    player->playerMovement->IdleLevelup();
    player->EnableLevelUpParticle();
    PlayEffect("SkillLevelUp");
    PlayEffect("SFXReward");
    co_await Seconds(0.5f);
    // Read after the waits, since the run may have ended during them; then no offer opens, but the
    // particles are still switched off below.
    if (!gameOver) GetPanelLevelUp()->SkillEnable();
    co_await Seconds(1);
    player->DisableLevelUpParticle();
}

void GameplayUIManager::HideLevelUpPanel() { GetPanelLevelUp()->SkillDisable(); }

Ref<SkillLevelUp> GameplayUIManager::GetPanelLevelUp() const { return Find<SkillLevelUp>(); }

void GameplayUIManager::OpenMenu() {
    GameManager::instance->onPause = true;
    pausePanel->SetActive(true);
    // Time spent in the menu must not count as the hero standing still.
    Find<AfkDetector>()->SetOnCheck(false);
}

void GameplayUIManager::CloseMenu() {
    GameManager::instance->onPause = false;
    pausePanel->SetActive(false);
    // This does not reset the idle count, which goes on from where it stood: opened after 40 of 60
    // seconds, the menu leaves 20 to go.
    Find<AfkDetector>()->SetOnCheck(true);
}
