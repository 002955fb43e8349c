// Opening screens, the gates before them, and the two drawers.
#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/clock.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/hub/network_button_checker.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/run_prefs.h"
#include "shop/piggy_bank/piggy_bank_manager.h"

namespace {

constexpr const char* kTapSound = "SFXMainButton";
constexpr float kLeftMenuScale = 0.85f;
constexpr float kShopCoverTime = 0.5f;  // seconds after the shop has loaded
constexpr float kCheckAnswerWait = 2;   // seconds that a tap waits for a server check under way
constexpr float kDrawerTime = 0.5f;     // seconds
constexpr float kDrawerTravel = 620;

void TellTutorialOfScreen(const std::string& sceneName) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial->onTutorial) return;
    if (sceneName == SceneName::equipment) tutorial->ToEquip(false);
    if (sceneName == SceneName::shop) tutorial->ToGacha(false);
    if (sceneName == SceneName::_stageSelection) tutorial->ToStageSelect(false);
    if (sceneName == SceneName::_challengeMainMenu) tutorial->ToChallenge(false);
    if (sceneName == SceneName::courageTest) tutorial->ToCourage(false);
    if (sceneName == SceneName::expedition) tutorial->ToExpeditionDial01(false);
    if (sceneName == SceneName::growthFund) tutorial->ToFund01(false);
    if (sceneName == SceneName::monthlySub) tutorial->ToFund07(false);
}

// The flag, the overlay and both parents change together, so isOpenend tells where the drawer's
// parts hang. Slide calls this at the start of an opening but at the end of a closing.
void Rehome(SideMenu& menu, bool open) {
    menu.isOpenend = open;
    menu.overlay->SetActive(open);
    menu.menus->SetParent(open ? menu.openedParent : menu.closedParent, false);
    menu.menuMoved->SetParent(open ? menu.openedParentMoved : menu.closedParentMoved, false);
}

}  // namespace

// The steps are cumulative: an index far along passes the earlier tests too, so a returning player
// gets the earlier buttons as well. OfflineCheck then repaints the menu from the last known
// connection state, without waiting for a check that ShopChecking has just started.
void MainMenuManager::TutorialCheck() {
    const int index = TutorialManager::Instance()->tutorialIndex;
    UnlockIntroducedButtons(index);
    if (index >= TutorialStep::kGrowthFund) UnlockOffers(index);
    // The exchange runs only once the step is reached, so onPiggy is set by the first call that
    // gets this far and later calls skip PiggyCheck.
    if (index >= TutorialStep::kExtreme && !std::exchange(onPiggy, true)) PiggyBankManager::Instance()->PiggyCheck();
    if (index >= TutorialStep::kFinished) stageAnim->SetEnabled(false);
    OfflineCheck();
}

void MainMenuManager::UnlockIntroducedButtons(int tutorialIndex) {
    if (tutorialIndex >= TutorialStep::kEquipment) btnEquipment->onRequire = false;
    // No flag is cleared here: ShopChecking drops the requirement itself, then holds the button
    // offline until the time server answers.
    if (tutorialIndex >= TutorialStep::kGacha) shopChecker->ShopChecking();
    if (tutorialIndex >= TutorialStep::kChallenge) {
        for (const Ref<ButtonChecking>& button : {btnMission, btnChallenge, btnCourage}) button->onRequire = false;
    }
    if (tutorialIndex >= TutorialStep::kExpedition) btnExpedition->onRequire = false;
}

// The entries show from the growth fund step on, but their buttons also need the account level.
// The comparisons are strict: at exactly kGrowthFund the fund is on view while its button still
// has its requirement, and the next index clears it if the level is reached.
void MainMenuManager::UnlockOffers(int tutorialIndex) {
    leftMenu->SetScale(kLeftMenuScale);
    gFundMain->SetActive(true);
    mSubsMain->SetActive(true);
    if (PlayerInfo::instance->GetAccountLevel() < TutorialStep::kOffersAccountLevel) return;
    if (tutorialIndex > TutorialStep::kGrowthFund) btnFund->onRequire = false;
    if (tutorialIndex > TutorialStep::kSubscription) btnMSub->onRequire = false;
    if (tutorialIndex > TutorialStep::kPiggyBank) btnPiggy->onRequire = false;
}

void MainMenuManager::OpenMenuAdditive(const std::string& sceneName) {
    PlayEffect(kTapSound);
    DebugLogger::Log("Try to open scene: " + sceneName);
    if (sceneName == SceneName::courageTest) return OpenCourageTest();
    if (sceneName == SceneName::_challengeMainMenu) {
        return SceneController::instance->LoadSceneOver(sceneName, HidingMainMenuUI());
    }

    int gate = -1;
    // There is no break, so if a name is listed twice the later index is used: matches at 2 and at
    // 5 give gate 5.
    for (int i = 0; i < std::ssize(sceneList); ++i) {
        if (!EqualsIgnoreCase(sceneName, sceneList[i])) continue;
        DebugLogger::Log(fmt::format("scene list comparison: {} compare to: {}", sceneName, sceneList[i]));
        gate = i;
    }
    if (gate < 0) return GotoScene(sceneName);
    // The list's own spelling goes on, not the caller's: the match above ignores case, while
    // GotoScene and TellTutorialOfScreen compare exactly.
    SceneListCheck(sceneList[gate], gate);
}

void MainMenuManager::OpenCourageTest() {
    DebugLogger::Log("Try open courage test");
    // The game-wide flag decides here, the one that NetworkButtonChecker::Apply writes;
    // btnCourage's own flags are not read.
    if (PlayerInfo::instance->onOffline) {
        DebugLogger::Log("Offline, show offline pop up");
        return panelOffline->SetActive(true);
    }
    DebugLogger::Log("Online, show courage test scene");
    TutorialManager::Instance()->ToCourage(false);
    SceneController::instance->LoadSceneAdditive(SceneName::courageTest);
}

void MainMenuManager::SceneListCheck(const std::string& sceneName, int index) {
    DebugLogger::Log(fmt::format("Scene list check {} index: {}", sceneName, index));
    // The order must match sceneList entry for entry, since index comes from there: 0 to 10, with
    // 5 for the shop. A longer sceneList without a new gate here makes at() throw.
    const std::vector gates{buttonAPI.at(0), buttonAPI.at(1), btnMSub,      btnFund,    btnPiggy,     btnShop,
                            btnChallenge,    btnCourage,      btnEquipment, btnMission, btnExpedition};
    const Ref<ButtonChecking> gate = gates.at(index);
    // Tested before the plain offline case, because ShopChecking sets both flags at once; the
    // other way round, a tap during the check would get the offline notice immediately.
    if (gate->onOffline && gate->awaitingCheck) {
        Start(CheckWhenAnswered(sceneName, index, gate));
        return;
    }
    if (gate->onOffline) return panelOffline->SetActive(true);
    if (gate->onRequire) return panelRequire->SetActive(true);
    GotoScene(sceneName);
}

void MainMenuManager::GotoScene(const std::string& sceneName) {
    if (sceneName == SceneName::setting) Prefs::SetInt(RunPrefs::kSettingFrom, 0);
    TellTutorialOfScreen(sceneName);
    SceneController::instance->LoadSceneAdditive(sceneName);
    // Must follow the load call: the cover lasts while the shop is loading, and before the call
    // there would be nothing to wait for.
    if (sceneName == SceneName::shop) Start(CoverShopLoading());
}

// The loading cover keeps further taps off for a moment. An answer within it counts as if it had come before the tap;
// without one the button is what the check marked it, offline, and the check goes on behind the notice.
Routine MainMenuManager::CheckWhenAnswered(std::string sceneName, int index, Ref<ButtonChecking> gate) {
    panelLoading->SetActive(true);
    const float giveUp = Time::Now() + kCheckAnswerWait;
    // Ends on the button's destruction, an answer or the deadline, whichever comes first: a tap at
    // 10 s waits until about 12 s at most.
    co_await Until([gate, giveUp] { return !gate || !gate->awaitingCheck || Time::Now() >= giveUp; });
    panelLoading->SetActive(false);
    if (!gate) co_return;
    if (gate->awaitingCheck) {
        DebugLogger::Log("No answer yet, show offline pop up");
        co_return panelOffline->SetActive(true);
    }
    // Runs the whole gate again instead of opening the scene, as the answer may have left the
    // button offline.
    SceneListCheck(sceneName, index);
}

Routine MainMenuManager::CoverShopLoading() {
    panelLoading->SetActive(true);
    co_await Until([] { return !Scenes::IsLoading(SceneName::shop); });
    co_await Seconds(kShopCoverTime);
    panelLoading->SetActive(false);
}

void MainMenuManager::RedirectFromShop() { OpenMenuAdditive(SceneName::equipment); }

void MainMenuManager::ChangeShopContentKey(int shopContent) { Prefs::SetInt(kShopContentKey, shopContent); }

void MainMenuManager::ByPassDaily() {
    DebugLogger::Log("ByPassDaily");
    OpenMenuAdditive(SceneName::dailyRewards);
}

void MainMenuManager::OpenUrl(const std::string& url) {
    PlayEffect(kTapSound);
    Application::OpenUrl(url);
}

void MainMenuManager::OpenWebView(const std::string& name) { Start(SceneController::instance->OpenWebview(name)); }

void MainMenuManager::SlideEventMenu() {
    // A drawer that was open when the connection broke must still close.
    if (eventBtn->onOffline && !eventMenu.isOpenend) return panelOffline->SetActive(true);
    Slide(eventMenu);
}

void MainMenuManager::TapToCloseSlideEventMenu() {
    if (eventMenu.menus->ChildCount() > 0) SlideEventMenu();
}

void MainMenuManager::SlideWatchMenu() { Slide(watchMenu); }

void MainMenuManager::TapToCloseSlideWatchMenu() {
    if (watchMenu.menus->ChildCount() > 0) SlideWatchMenu();
}

// Opening sets isOpenend at once, so a second tap halfway turns the drawer back. Closing leaves it
// true until the slide ends, so a tap meanwhile starts the closing again instead of reversing it.
void MainMenuManager::Slide(SideMenu& menu) {
    const bool opening = !menu.isOpenend;
    Tween::KillAll(menu.menuMoved);
    Tween::Rotate(menu.chevron, opening ? 0 : 180, kDrawerTime);
    const Tween slide = Tween::AnchoredMoveX(menu.menuMoved, opening ? -kDrawerTravel : 0, kDrawerTime);
    if (opening) return Rehome(menu, true);
    // The drawer is captured by reference and used half a second later, so Slide may only be given
    // a SideMenu that lives as long as this manager, as eventMenu and watchMenu do.
    slide.OnComplete(this, [&menu] { Rehome(menu, false); });
}
