// The warnings, the boss's health and the time bar.
#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

namespace {

constexpr int kMediumStage = 0, kLongStage = 1, kShortStage = 2;  // indexes of eleminatedBossType
constexpr int kLongStageMinutes = 12;

// Starts from the target's present scale unless the caller adds From, as the banner does to grow
// from nothing. OutBack swings a little past the end value before settling on it.
Tween Pop(Ref<Object> target, float scale) { return Tween::Scale(target, scale, 0.5f).SetEase(Ease::OutBack); }

// Begins at the value now shown, so a slide cut short carries on from where it stopped. The setter
// captures its own Ref, since it runs long after this function has returned.
Tween Slide(Ref<Slider> bar, float value, float seconds) {
    return Tween::Value(bar, bar->value, value, seconds, [bar](float next) { bar->value = next; });
}

}  // namespace

void GameplayUIManager::PrepareForBossOrWaveBattle(bool isBoss) {
    PlayEffect("SFXBossEncounter");
    // An earlier wave's hiding routine may still be waiting. Left running, it would shrink this
    // new banner: with warnings 2 seconds apart, the old routine would strike after 1 second
    // instead of 3.
    waveWarning.Stop();
    warningPanel->SetActive(true);
    Pop(warningLabel, 1).From(Vec3{});
    warningAnimator->Play("Warning");
    warningText->SetText(isBoss ? "INCOMING BOSS!" : "INCOMING WAVE!");
    if (isBoss) {
        // A boss's banner has no timer of its own. It stays until ShowBossUI hides the panel.
        ShowBossTime(true);
    } else {
        waveWarning = Start(HideWaveWarning());
    }
}

Routine GameplayUIManager::HideWaveWarning() {
    co_await Seconds(3);
    Tween::Scale(warningLabel, 0, 0.5f);
    // Longer than the half second of shrinking, so the panel goes only once the label has
    // vanished.
    co_await Seconds(1);
    warningPanel->SetActive(false);
}

// The boss label and the clock trade places: one grows to 1 while the other shrinks to 0.
void GameplayUIManager::ShowBossTime(bool shown) {
    Pop(bossTimeLabel, shown ? 1 : 0);
    Pop(timerText->object, shown ? 0 : 1);
}

void GameplayUIManager::CheckingBossIcon(bool isLastBoss) {
    bossIconHeaderImage->sprite = bossIconImage->sprite = bossIconList.at(isLastBoss ? 1 : 0);
}

void GameplayUIManager::ShowBossUI(const std::string& bossName) {
    GameManager::instance->audioPlayer->PlayBGM("BGMBoss");
    warningPanel->SetActive(false);
    hpBarPanel->SetActive(true);
    expBarPanel->SetActive(false);
    bossTimerBar->object->SetActive(false);
    bossNameText->SetText(bossName);
    // Whole again for the next banner, even if a wave's banner was shrinking away under the boss's.
    Tween::Scale(warningLabel, 1, 0.5f);
}

void GameplayUIManager::UpdateBossUI(float currentBossHealth) {
    // Every hit on any enemy reports the boss's health.
    if (std::exchange(shownBossHealth, currentBossHealth) == currentBossHealth) return;
    // Ends the slide of the previous hit, or two tweens would write the same bar at once.
    Tween::KillAll(bossHealthBar);
    Slide(bossHealthBar, currentBossHealth, 0.5f);
    // The second bar trails the first, starting half a second later and taking twice as long. With
    // hits to 80 and then 60, it heads for 80 first and turns to 60 when the second callback
    // comes.
    After(0.5f, [this, currentBossHealth] {
        Tween::KillAll(bossDelayedHealthBar);
        Slide(bossDelayedHealthBar, currentBossHealth, 1);
    });
}

void GameplayUIManager::HideBossUI() {
    // Must come before the count goes up, because the count is the index of the mark to light: the
    // first boss beaten lights mark 0.
    MarkBossBeaten();
    ++currentBossEleminated;
    hpBarPanel->SetActive(false);
    expBarPanel->SetActive(true);
    bossTimerBar->object->SetActive(true);
    GameManager::instance->audioPlayer->PlayBGM(Find<WorldManager>()->mode->bgmName);
    ShowBossTime(false);
}

void GameplayUIManager::MarkBossBeaten() {
    // Which object SetBossBarType left active tells the kind of stage here. A short stage has no
    // marks to light.
    if (eleminatedBossType.at(kShortStage)->IsActiveSelf()) return;
    const auto& marks = eleminatedBossType.at(kMediumStage)->IsActiveSelf() ? eleminatedBoss : eleminatedBoss2;
    // The last mark of a list is never lit here: with three marks, only indexes 0 and 1 are.
    if (currentBossEleminated < std::ssize(marks) - 1) marks.at(currentBossEleminated)->SetActive(true);
}

// Takes the stage's length in whole minutes. 1 is short, 12 or more is long, and all else, 0
// included, is medium.
void GameplayUIManager::SetBossBarType(int num) {
    int shown = kMediumStage;
    if (num == 1) shown = kShortStage;
    if (num >= kLongStageMinutes) shown = kLongStage;
    for (int i = 0; i < std::ssize(eleminatedBossType); ++i) eleminatedBossType[i]->SetActive(i == shown);
}

void GameplayUIManager::SetMaxValueBossTimerBar(float endTime) { bossTimerBar->maxValue = endTime; }

void GameplayUIManager::SetValueBossTimerBar(float currentTime) { bossTimerBar->value = currentTime; }
