#include "menu/tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/debug_logger.h"
#include "core/global_enum.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/dialogue/say_box.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_player.h"
#include "menu/comics/comic_manager.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/dialog_controller.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "shop/growth_fund/growth_fund_manager.h"
#include "shop/piggy_bank/piggy_bank_manager.h"
#include "shop/screen/shop_manager.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(TutorialManager)

namespace {

constexpr float kNextStepDelay = 0.5f;  // seconds from a skip in the menus to the next step

// The Skip's place in the lower left corner of a hint's bubble or a reveal's panel.
constexpr UiRect kSkipInFrame{
    .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {44, 38}, .size = {200, 96}};

// The screens over which a skipped step leaves the next one to the dispatcher's next call.
constexpr const char* kStepScreens[] = {
    SceneName::equipment,          SceneName::shop,        SceneName::_stageSelection,
    SceneName::_challengeMainMenu, SceneName::courageTest, SceneName::expedition,
    SceneName::growthFund,         SceneName::monthlySub,  SceneName::piggyBank};

// What lies over the menu and hides it: its screens and pop-ups, and a transition to or from it. A step lights a button
// of the menu and asks for it, so it begins only once they are gone: over the challenge screen, which hides the menu's
// buttons, it would dim a screen that has none of them, and on the way into a run it would leave the run dimmed round
// a button of the menu that has gone.
constexpr const char* kScreensOverMenu[] = {SceneName::sceneTransition,
                                            SceneName::equipment,
                                            SceneName::character,
                                            SceneName::merging,
                                            SceneName::inventory,
                                            SceneName::shop,
                                            SceneName::_stageSelection,
                                            SceneName::_challengeMainMenu,
                                            SceneName::courageTest,
                                            SceneName::expedition,
                                            SceneName::growthFund,
                                            SceneName::monthlySub,
                                            SceneName::piggyBank,
                                            SceneName::mission,
                                            SceneName::mailbox,
                                            SceneName::announcement,
                                            SceneName::setting,
                                            SceneName::profile,
                                            SceneName::story,
                                            SceneName::leaderboard,
                                            SceneName::redeem,
                                            SceneName::dailyRewards,
                                            SceneName::dailyLoginEvent,
                                            SceneName::launchMission,
                                            SceneName::towermodeSelectTower,
                                            SceneName::towermodeLobby};

// A menu that is on its way into a run counts as covered too.
bool MenuCovered(const MainMenuManager& menu) {
    return menu.isLaunching || std::ranges::any_of(kScreensOverMenu, [](const char* screen) {
               return Scenes::IsLoaded(screen) || Scenes::IsLoading(screen);
           });
}

// Logs why, and reports the tutorial's beginning for a new player.
bool StartsWithComic(int tutorialIndex) {
    if (tutorialIndex <= 0) {
        AnalyticsManager::Instance()->EventTutorialBegin();
        DebugLogger::Log("This should be the first time the player install the game");
        return true;
    }
    DebugLogger::Log("Check local comic data");
    if (tutorialIndex == TutorialStep::kFirstRun) {
        DebugLogger::Log("Player has progressed through but either clear their local data or re-install the game");
        DebugLogger::Log("Show first comic again");
        return true;
    }
    DebugLogger::Log("Player already read the comic, go to main menu and see which index they progress");
    return false;
}

// The resources below which the equipment step tops them up, and by how much.
constexpr int kCoinFloor = 9999, kCoinGift = 10000;
constexpr float kEssenceFloor = 200, kEssenceGift = 200;
constexpr int kScrollFloor = 9, kScrollGift = 10;
constexpr int kItemFloor = 2, kItemGift = 3;
constexpr int kGemFloor = 99, kGemGift = 100;
constexpr char kGiftWeapon[] = "eq_weapon_biker_bat";

// The growth fund's data has come back, or failed to and fallen back to its defaults. The menu loads it after the
// subscription's, so both are known then.
bool OffersAreKnown() {
    const Ref<GrowthFundManager> fund = GrowthFundManager::instance;
    return !fund || (fund->onLoaded && !fund->ownedDataList.saveDatas.empty());
}

}  // namespace

void TutorialManager::OnStart() {
    // One that was made on demand, away from its scene, has no start-up to route.
    if (object->SceneName() != SceneName::tutorialUI) return;
    Scenes::closed.Add(this, &TutorialManager::DropWhatTheMenuTookAway);
    sceneDialog = SceneName::dialog;
    tutorialIndex = PlayerInfo::instance->tutorial;
    DebugLogger::Log("tutorial index: " + ToText(tutorialIndex));
    const std::string firstComic = Parameter::GetSceneComicName(0);
    const bool toComic = StartsWithComic(tutorialIndex) && Scenes::Exists(firstComic);
    SceneController::instance->SceneTransition(SceneName::_loading, toComic ? firstComic : SceneName::_mainMenu);
}

// ---- The pieces that every step uses

Ref<Object> TutorialManager::Panel(int number) const {
    return number >= 0 && number < std::ssize(panelLists) ? panelLists[number] : Ref<Object>();
}

void TutorialManager::ShowPanel(int number, bool show) {
    if (const Ref<Object> panel = Panel(number)) panel->SetActive(show);
}

void TutorialManager::HideAllPanels() {
    for (const Ref<Object>& panel : panelLists) {
        if (panel && panel->IsActiveSelf()) panel->SetActive(false);
    }
}

void TutorialManager::ShowOverlay(bool show) {
    if (blackOverlay) blackOverlay->SetActive(show);
}

void TutorialManager::ShowSkip(bool show) {
    if (skipBtn) skipBtn->object->SetActive(show);
}

void TutorialManager::OnLateFrame() {
    if (skipBtn) PlaceSkip();
}

// The Skip button sits in the lower left corner of the hint's bubble or the reveal's panel on show, beside its Next or
// Continue button, so that it covers nothing of the screen below and stays beside what the player reads. With neither,
// while only a hand points the way or nothing is lit, it would float with nothing to say what it skips: it keeps out of
// sight until the next hint. So it does under a talk, which takes the taps of the whole screen and shows a Skip of its
// own.
void TutorialManager::PlaceSkip() {
    const Ref<Object> button = skipBtn->object;
    if (!skipHome) {
        skipHome = button->Parent();
        skipHomeRect = button->GetRect();
    }
    const Ref<Object> frame = button->IsActiveSelf() && !TalkOnShow() ? ShownFrame() : Ref<Object>();
    if (grownBubble != frame) ShrinkBubble();
    if (const float scale = frame ? 1.f : 0.f; button->Scale().x != scale) button->SetScale(scale);
    const Ref<Object> home = frame ? frame : skipHome;
    const UiRect place = frame ? kSkipInFrame : skipHomeRect;
    if (button->Parent() != home) button->SetParent(home, false);
    if (button->GetRect() != place) button->SetRect(place);
    if (frame && frame->Name() == "Bubble" && !frame->FindChild("Next")) GrowBubble(frame);
}

bool TutorialManager::TalkOnShow() {
    if (!Scenes::IsLoaded(SceneName::dialog)) return false;
    const Ref<SayBox> box = Find<SayBox>();
    return box && box->content && box->content->IsActive();
}

Ref<Object> TutorialManager::ShownFrame() const {
    for (const Ref<Object>& panel : panelLists) {
        if (!panel || !panel->IsActive()) continue;
        for (const std::string_view part : {"Bubble", "Panel"}) {
            if (const Ref<Object> found = panel->FindChild(part); found && found->IsActive()) return found;
        }
    }
    return {};
}

// A bubble with no button of its own makes room below its text.
void TutorialManager::GrowBubble(Ref<Object> bubble) {
    constexpr float kRoom = 110;
    const Ref<Object> text = bubble->FindChild("Text");
    if (grownBubble == bubble || !text) return;
    grownBubble = bubble;
    bubbleRect = bubble->GetRect();
    bubbleTextRect = text->GetRect();
    UiRect grown = bubbleRect, shifted = bubbleTextRect;
    grown.size.y += kRoom;
    shifted.size.y -= kRoom;
    shifted.position.y += kRoom / 2;
    bubble->SetRect(grown);
    text->SetRect(shifted);
}

void TutorialManager::ShrinkBubble() {
    if (const Ref<Object> bubble = std::exchange(grownBubble, {})) {
        bubble->SetRect(bubbleRect);
        if (const Ref<Object> text = bubble->FindChild("Text")) text->SetRect(bubbleTextRect);
    }
}

void TutorialManager::Sound(const std::string& name) {
    if (audioPlayer) {
        audioPlayer->PlaySFX(name);
    } else {
        PlayEffect(name);
    }
}

void TutorialManager::MoveUnder(Ref<Object> item, Ref<Object> newParent, Ref<Object> home) {
    if (!item || !newParent) return;
    item->SetParent(newParent);
    // Behind a panel's own hint.
    item->SetAsFirstSibling();
    tutorialObjects.push_back({.mainObject = item, .mainParent = home});
}

void TutorialManager::PutBack(Ref<Object> item, Ref<Object> home) {
    if (item && home) item->SetParent(home);
}

void TutorialManager::ShowPointer(Ref<Object> pointer, Vec3 scale) {
    if (!pointer) return;
    pointer->SetScale(scale);
    tutorialObjects.push_back({.mainObject = pointer, .reScale = true});
}

void TutorialManager::HidePointer(Ref<Object> pointer) {
    if (pointer) pointer->SetScale(0);
}

Ref<Object> TutorialManager::Named(std::string_view name) const {
    for (const TutorialObject& record : tutorialObjects) {
        if (record.mainObject && record.mainObject->Name() == name) return record.mainObject;
    }
    return FindObject(name);
}

Ref<Object> TutorialManager::PlaceCopy(Ref<Object> original, Ref<Object> parent, float scale) {
    if (!original || !parent) return {};
    const Ref<Object> copy = Instantiate(original, original->Position(), 0, parent);
    copy->SetScale(scale);
    return copy;
}

void TutorialManager::SaveIndex(int index) {
    tutorialIndex = index;
    PlayerInfo::instance->SaveTutorial(index);
}

void TutorialManager::PlayDialog(const std::string& block) {
    if (const Ref<DialogController> dialog = Find<DialogController>()) return dialog->PlayDialog(block);
    Prefs::SetString(DialogController::kBlockKey, block);
    // A scene on its way reads the block when it is up.
    if (!Scenes::IsLoading(sceneDialog)) SceneController::instance->LoadSceneAdditive(sceneDialog);
}

void TutorialManager::PlayDialogDirectly(const std::string& block) {
    if (const Ref<DialogController> dialog = Find<DialogController>()) dialog->PlayDialog(block);
}

void TutorialManager::Pause(bool paused) {
    if (GameManager::instance) GameManager::instance->onPause = paused;
}

Ref<MainMenuManager> TutorialManager::Menu() const { return Find<MainMenuManager>(); }

// ---- Progress

void TutorialManager::CheckTutorialProgress() {
    if (const Ref<MainMenuManager> menu = Menu(); menu && MenuCovered(*menu)) return WaitForMenu();
    waitingForMenu.Stop();
    const int accountLevel = PlayerInfo::instance->GetAccountLevel();
    if (textTemp) textTemp->SetText("TI/" + ToText(tutorialIndex));
    const auto begin = [this] {
        ReportTutorialStep(0);
        onGameplay = false;
    };
    switch (tutorialIndex) {
        case TutorialStep::kFirstRun:
            ReportTutorialStep(0);
            onGameplay = true;
            return ToGameplayTutorial();
        case TutorialStep::kEquipment:
            begin();
            EquipmentCheck();
            return ToEquip(true);
        case TutorialStep::kCharacter: begin(); return ToEquip(true);
        case TutorialStep::kGacha: begin(); return ToGacha(true);
        case TutorialStep::kStageSelection: begin(); return ToStageSelect(true);
        case TutorialStep::kFirstStage:
            begin();
            StartTask(AfterFirstStageReveal());
            return;
        case TutorialStep::kChallenge:
            begin();
            tutorialIndex = TutorialStep::kCourage;
            [[fallthrough]];
        case TutorialStep::kCourage: begin(); return ToCourage(true);
        case TutorialStep::kExpedition: begin(); return ToExpedition();
        case TutorialStep::kGrowthFund:
            if (accountLevel < TutorialStep::kOffersAccountLevel) return;
            if (!OffersAreKnown()) return WaitForOffers();
            begin();
            return ToFund();
        case TutorialStep::kSubscription:
            if (accountLevel < TutorialStep::kOffersAccountLevel || onTutorial) return;
            if (!OffersAreKnown()) return WaitForOffers();
            onTutorial = true;
            onGameplay = false;
            return ToFund07(true);
        case TutorialStep::kPiggyBank:
            if (PiggyBankManager::Instance()->playCount < TutorialStep::kPiggyBankRuns) return;
            begin();
            onTutorial = true;
            // The piggy bank's button opens only at the next step, so it is opened and shown here.
            Start(HighlightPiggy(true));
            return;
        case TutorialStep::kExtreme: {
            const Ref<MapModeManager> map = MapModeManager::instance;
            if (!map) return;
            const int gate = map->unlockExtremeMode;
            if (map->lastStage < gate || gate < 1 || gate > std::ssize(map->stageStatus)) return;
            if (map->stageStatus[gate - 1]->status != StageStatus::kCleared) return;
            begin();
            return ToExtreme(map);
        }
        default: return;
    }
}

// A run started from a screen over the menu, while a talk or a hint of a step waited on the menu, takes the menu away:
// what the step lifted out of it would stay on the shade over the run, where tapping it does nothing. It goes with the
// menu, and so do the shade, the hints and the talk; the menu that comes back after the run begins the step again.
void TutorialManager::DropWhatTheMenuTookAway(const std::string& scene) {
    if (scene != SceneName::_mainMenu) return;
    bool dropped = false;
    for (const TutorialObject& record : tutorialObjects) {
        // Its home went with the menu. A pointer has none, and was part of the menu.
        if (!record.mainObject || record.reScale || record.mainParent) continue;
        record.mainObject->Destroy();
        dropped = true;
    }
    if (!dropped) return;
    tutorialObjects.clear();
    ShowOverlay(false);
    HideAllPanels();
    ShowSkip(false);
    onTutorial = false;
    if (const Ref<DialogController> dialog = Find<DialogController>()) dialog->CloseDialog();
}

void TutorialManager::WaitForMenu() {
    if (!waitingForMenu.IsRunning()) waitingForMenu = StartTask(AfterScreensClose());
}

// A talk asked for on the menu comes up a moment later, and the player may open a screen over the menu meanwhile: the
// talk then plays over that screen. The button that its end lights is on the menu under it, where nothing reaches it,
// so the shade would leave nothing to tap. The talk goes, and the step begins again once the menu is back.
bool TutorialManager::PutOffUntilMenu() {
    const Ref<MainMenuManager> menu = Menu();
    if (!menu || !MenuCovered(*menu)) return false;
    if (const Ref<DialogController> dialog = Find<DialogController>()) dialog->CloseDialog();
    ShowOverlay(false);
    WaitForMenu();
    return true;
}

// A run started from a screen takes the menu with it; the menu that comes back after it calls again.
Routine TutorialManager::AfterScreensClose() {
    co_await Until([this] {
        const Ref<MainMenuManager> menu = Menu();
        return !menu || !MenuCovered(*menu);
    });
    if (Menu()) CheckTutorialProgress();
}

void TutorialManager::WaitForOffers() {
    if (!waitingForOffers.IsRunning()) waitingForOffers = StartTask(AfterOffersAreKnown());
}

Routine TutorialManager::AfterOffersAreKnown() {
    co_await Until(OffersAreKnown);
    CheckTutorialProgress();
}

void TutorialManager::ReportTutorialStep(int value) {
    if (value == 0) {
        AnalyticsManager::Instance()->EventTutorialBegin();
        ShowSkip(true);
    } else {
        AnalyticsManager::Instance()->EventTutorialComplete();
        ShowSkip(false);
    }
    onSkip = false;
    if (textTemp) textTemp->SetText("TI/" + ToText(tutorialIndex));
}

void TutorialManager::DeactiveOverlay() { ShowOverlay(false); }

void TutorialManager::EquipmentCheck() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    const int gems = player->playerGems;
    if (player->playerCoins <= kCoinFloor) player->SetCurrencyAdd(GlobalEnum::CurrencyType::Coin, kCoinGift);
    if (player->PlayerEssence() < kEssenceFloor) player->AddPlayerEssence(kEssenceGift);
    if (player->WeaponScroll() <= kScrollFloor) player->SetScollAdd(kScrollGift, 0, 0);
    if (std::ssize(player->equipmentInventory) <= kItemFloor) {
        for (int i = 0; i < kItemGift; ++i) {
            player->AddnewEquipment(
                MakeShared<EquipmentPlayer>(EquipmentPlayer{.eqId = kGiftWeapon, .eqLevel = 1, .eqRarity = 1}));
        }
    }
    if (gems <= kGemFloor) player->SetCurrencyAdd(GlobalEnum::CurrencyType::Gems, kGemGift);
    // The menu's counters may have been written before the top-up: they show what the player now holds.
    if (const Ref<MainMenuManager> menu = Menu()) menu->UpdateInventoryBar();
}

void TutorialManager::FinishReadingFirstComic() {
    if (tutorialIndex <= 0) {
        tutorialIndex = TutorialStep::kFirstRun;
        if (!tutorialSaveKeys.empty()) Prefs::SetInt(tutorialSaveKeys.front(), 1);
        SaveIndex(TutorialStep::kFirstRun);
    }
    SceneController::instance->SceneTransition(SceneName::comic, SceneName::_mainMenu);
}

// ---- The skip

void TutorialManager::SkipTutorial() {
    for (const TutorialObject& record : tutorialObjects) {
        if (!record.mainObject) continue;
        if (record.mainParent) record.mainObject->SetParent(record.mainParent);
        if (record.reScale) {
            record.mainObject->SetScale(0);
        } else if (record.gacha) {
            record.mainObject->SetScale(1);
        }
    }
    // The skipped step's screens keep calling while the skip runs; a hint that they showed now would stay up over
    // them once the step is over. The gacha list's first press only moves the step on, and stays heard.
    if (!onGacha) onSkip = true;
    StartTask(RunSkip());
}

Routine TutorialManager::RunSkip() {
    co_await NextFrame();
    if (onGacha) {
        onGacha = false;
        NextGachaTutorial();
        onSkip = true;
        Sound();
        co_return;
    }
    tutorialObjects.clear();
    ShowSkip(false);
    ShowOverlay(false);
    if (blackOverlay) blackOverlay->DestroyChildren();
    HideAllPanels();
    // Skipped at the chest: the shop's chests open again and its hand goes. Nothing is left to lead back from, so the
    // shop does not point at its back button after a later chest.
    if (tutorialIndex == TutorialStep::kGacha && shopManager) {
        shopManager->SkipTutorialGacha();
        shopManager->SetGachaTutorFinish();
    }
    co_await NextFrame();

    if (const Ref<DialogController> dialog = Find<DialogController>()) dialog->CloseDialog();
    onTutorial = false;
    if (onGameplay) {
        Pause(false);
    } else {
        SaveIndex(tutorialIndex + 1);
        ReportTutorialStep(1);
    }
    // The flag goes up before the next step can begin, whose begin mark takes it down again. The menu's gating goes
    // first too: run after the next step's highlight, it would shut the shop's button that the highlight opened.
    onSkip = true;
    if (const Ref<MainMenuManager> menu = Menu()) menu->TutorialCheck();
    if (!onGameplay) StartTask(CheckNextTutorial());
    onGameplay = false;
    Sound();
}

Routine TutorialManager::CheckNextTutorial() {
    bool screenOpen = false;
    for (const char* screen : kStepScreens) {
        if (!Scenes::IsLoaded(screen)) continue;
        DebugLogger::Log(std::string("Scene is loaded: ") + screen);
        screenOpen = true;
    }
    co_await Seconds(kNextStepDelay);
    if (!screenOpen && Menu()) CheckTutorialProgress();
}
