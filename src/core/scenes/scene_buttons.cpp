/*
 * Carries out what a scene's buttons ask for. CommonManager splits one text into a scene name and
 * a delay and starts a SceneAdditive routine with them. TestBackScene closes and loads scenes by
 * plain name, and passes refreshes on to the menu, mission and tutorial managers that it looks up
 * in OnStart.
 */
#include "core/scenes/scene_buttons.h"

#include "core/common/scene_additive.h"
#include "core/common/split_string.h"
#include "core/scene_names.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "missions/board/mission_manager.h"
#include "shop/screen/shop_manager.h"

using Wildmarch::Common::SceneAdditive;
using Wildmarch::Common::SplitString;

REGISTER(CommonManager)
REGISTER(TestBackScene)

namespace {

std::string SceneOf(const std::string& text) { return CommonManager::SplitStringResult(0, " ", text); }

float DelayOf(const std::string& text) {
    // "Shop" is a single piece and gives 0; "Shop 0.5" is two, and the second is parsed.
    if (SplitString::SplitCount(" ", text) < 2) return 0;
    return ParseFloat(CommonManager::SplitStringResult(1, " ", text));
}

}  // namespace

void CommonManager::OpenSceneAdditive(const std::string& text) {
    Start(SceneAdditive::OpenSceneAdditiveWithDelay(SceneOf(text), DelayOf(text)));
}

void CommonManager::CloseSceneAdditive(const std::string& text) {
    Start(SceneAdditive::CloseSceneAdditiveWithDelay(SceneOf(text), DelayOf(text)));
}

std::string CommonManager::SplitStringResult(int index, const std::string& separator, const std::string& text) {
    return SplitString::SplitSplit(index, separator, text);
}

void TestBackScene::OnStart() {
    // Looked up once, so a manager that appears after this is not picked up later.
    menuManager = Find<MainMenuManager>();
    missionManager = Find<MissionManager>();
    tutorialManager = Find<TutorialManager>();
}

void TestBackScene::CloseThisScene(const std::string& sceneName) {
    // Runs before the close, because it has to find the ShopManager and move its button.
    if (sceneName == SceneName::shop) CheckCloseShop();
    Scenes::Close(sceneName);
}

void TestBackScene::CheckCloseShop() {
    const Ref<ShopManager> shop = Find<ShopManager>();
    if (shop && shop->gachaTutorFinish) {
        shop->backBtn->SetParent(FindObject("Canvas - Gc Tutor"));
        // Scale 0 makes the arrow vanish while the object itself stays.
        shop->backBtnArrow->SetScale(0);
        shop->SetGachaTutorFinish();
        tutorialManager->DeactiveOverlay();
    }
    // Outside the block above, so the menu checks its tutorial even when no shop is found or the
    // gacha tutorial was not the reason for closing.
    if (menuManager) menuManager->TutorialCheck();
}

void TestBackScene::OpenSceneAdv(const std::string& sceneName) { Scenes::Load(sceneName); }

void TestBackScene::UpdateMainMenuNotif() {
    // The two managers are tested apart: the missions are saved even where there is no menu to
    // refresh.
    if (menuManager) {
        menuManager->UpdateMainMenuNotif();
        menuManager->UpdateInventoryBar();
    }
    if (missionManager) missionManager->SaveDataAPI();
}

void TestBackScene::TutorialUpdate() {
    // A tutorial already under way is left alone, and nothing is checked unless both managers were
    // found.
    if (!menuManager || !tutorialManager || tutorialManager->onTutorial) return;
    menuManager->TutorialCheck();
    tutorialManager->CheckTutorialProgress();
}
