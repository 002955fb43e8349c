/*
 * Runs a launch cycle that later set-ups stop and begin afresh. The first set-up starts it at
 * once, while later ones hide the objects and wait half a second before it.
 */
#include "skills/spawners/refreshing_spawner.h"

#include "run/game_manager.h"

REGISTER(RefreshingSpawner)

namespace {

constexpr float kRefreshDelay = 0.5f, kEvolvedInterval = 0.1f;  // seconds

}  // namespace

void RefreshingSpawner::SetUpSkill() {
    if (IsFirstSetUp()) {
        Begin();
        return;
    }
    launchRoutine.Stop();
    launchRoutine = Start(Refresh());
}

Routine RefreshingSpawner::Refresh() {
    HideAll();
    OnRefresh();
    co_await Seconds(kRefreshDelay);
    Begin();
}

void RefreshingSpawner::Begin() {
    launchRoutine = Start(Run());
    LevelCheck();
}

Routine RefreshingSpawner::Run() {
    while (true) {
        if (!GameManager::IsPaused()) co_await LaunchAll();
        co_await Seconds(IsEvolved() ? kEvolvedInterval : Interval());
    }
}

Routine RefreshingSpawner::LaunchAll() {
    // A changed count, as on the first cycle, is spent on hiding, unless OnRefresh has already
    // taken it.
    if (TakeNewCount()) {
        HideAll();
        co_return;
    }
    const SkillValues values = CurrentValues();
    for (int i = 0; i < Count(); ++i) {
        Launch(i, values);
        if (Spacing() > 0) co_await Seconds(Spacing());
    }
}
