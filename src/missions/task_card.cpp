/*
 * Draws a row's progress, picks its button and place in the list, and holds the jumps that the go
 * buttons share.
 */
#include "missions/task_card.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics_manager.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/hub/main_menu_manager.h"

REGISTER(TaskCard)

void TaskCard::ShowProgress(int progress, int target, bool claimed) {
    textProgress->SetText(fmt::format("{}/{}", GroupWithSpaces(progress), GroupWithSpaces(target)));
    // A target of 0 would divide by zero, so at least 1 is used; 3 of 12 fills a quarter.
    fillerProgress->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(target, 1)));

    const bool reached = progress >= target;
    goButton->SetActive(!reached);
    claimButton->SetActive(reached && !claimed);
    claimedButton->SetActive(reached && claimed);
    // An unfinished row keeps its place. Among several rows to claim, the one refreshed last ends
    // up on top.
    if (!reached) return;
    if (claimed) {
        object->SetAsLastSibling();
    } else {
        object->SetAsFirstSibling();
    }
}

void TaskCard::Open(const char* scene) { SceneController::instance->LoadSceneAdditive(scene); }

void TaskCard::OpenShop() {
    AnalyticsManager::Instance()->CustomLog("Main_Menu", "Shop", "Tap");
    Open(SceneName::shop);
}

void TaskCard::OpenChallenge() {
    const Ref<MainMenuManager> menu = Find<MainMenuManager>();
    SceneController::instance->LoadSceneOver(SceneName::_challengeMainMenu, menu->HidingMainMenuUI());
}

void TaskCard::StartRun() { Find<MainMenuManager>()->StartGame(); }
