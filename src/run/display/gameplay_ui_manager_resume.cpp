// What a snapshot takes from the display, and puts back into it and into the hero.
#include "core/debug_logger.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/stage/stage_time.h"

namespace {

// Usable only after GameManager's OnStart has set playerStatus.
PlayerStatus& Hero() { return *GameManager::instance->playerStatus; }

}  // namespace

// playerLevel counts from 0, while the label and the snapshot count from 1.
int GameplayUIManager::GetCurrLevel() const { return playerLevel + 1; }

// Level 5 is shown as 5, but kept as 4 and passed to the hero as 4.
void GameplayUIManager::SetCurrLevel(int level) {
    playerLevel = level - 1;
    levelUpText->SetText(level);
    Hero().SetLevel(playerLevel);
}

// The slider itself holds the experience figures, so the getters read it back. The setters write
// both it and the hero, to keep the two in step.
float GameplayUIManager::GetMaxEXP() const { return eXPBarSlider->maxValue; }

void GameplayUIManager::SetMaxEXP(float experience) {
    eXPBarSlider->maxValue = experience;
    Hero().SetMaxEXP(experience);
}

float GameplayUIManager::GetCurrEXP() const { return eXPBarSlider->value; }

void GameplayUIManager::SetCurrEXP(float experience) {
    eXPBarSlider->value = experience;
    Hero().SetCurrEXP(experience);
}

float GameplayUIManager::GetGameTimer() const { return stageTime->GetTime(); }

// Puts the clock one second back: 90 becomes 89. GameManager::BindStage later hands timeTemp to
// the stage's clock.
void GameplayUIManager::SetGameTimer(float seconds) {
    timeTemp = seconds - 1;
    timerText->SetText(ClockText(timeTemp));
}

void GameplayUIManager::SetEventIndex(int index) {
    DebugLogger::Log("Event Index: " + ToText(index));
    eventIndexTemp = index;
}

void GameplayUIManager::SetCurrCoin(int coins) { Hero().SetPlayerCoin(coins); }

void GameplayUIManager::SetCurrKill(int kills) { Hero().UpdatePlayerKillCount(static_cast<float>(kills)); }
