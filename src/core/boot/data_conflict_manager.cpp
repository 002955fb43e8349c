/*
 * Settles whether the game goes on with the server's record or the device's. OnStart either takes
 * the device's at once, or fills one panel for each and leaves the decision to ChooseLocal or
 * ChooseAPI. ChooseLocal loads the device's record and puts its stage progress into the
 * MapModeManager; ChooseAPI has the map and LoadDataAPI adopt the server's. Both then close the
 * scene.
 */
#include "core/boot/data_conflict_manager.h"

#include <algorithm>

#include "core/actions.h"
#include "core/boot/data_conflict_panels.h"
#include "core/debug_logger.h"
#include "core/record/account_level.h"
#include "core/record/load_data_api.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/profile/avatar_and_frame_data.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(DataConflictManager)

namespace {

// The first part of the record's avatar text is the key. An unknown key gives an empty sprite, for
// which the panel switches its image off.
Sprite AvatarOf(const PlayerData& record) {
    const PlayerInfo::AvatarFrameDictionary& avatars = PlayerInfo::instance->avatarDict;
    const auto found = avatars.find(Split(record.avatar).front());
    return found == avatars.end() ? Sprite() : found->second->icon;
}

Sprite StageIcon(int stage) {
    const Ref<MapModeManager> map = Find<MapModeManager>();
    // An empty list has no valid index, so it is dealt with before the lookup.
    if (map->listOfScene.empty()) return {};
    // Stages count from 1 and the list from 0, and a stage out of range takes the nearest one.
    // With 10 stages, 0 gives index 0 and 12 gives index 9.
    return map->listOfScene.at(std::clamp(stage, 1, map->StageCount()) - 1)->LandPicture("island");
}

// A stored stage below 1 counts as stage 1.
int StoredStage(const char* key) { return std::max(Prefs::GetInt(key), 1); }

// After a reconnect the menu is already open, and still shows the record that was given up.
void RefreshOpenMenu() {
    const Ref<MainMenuManager> menu = Find<MainMenuManager>();
    // No open menu means nothing on screen needs refreshing.
    if (!menu) return;
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    TutorialManager::Instance()->tutorialIndex = record->tutorial;
    Actions::ChangeAvatar(AvatarOf(*record));
    Actions::ChangeNickname(record->nickname);
    Actions::ChangeAccountLevel();
    Actions::SetupStageViewOnMainMenu();
    menu->UpdateInventoryBar();
    menu->TutorialCheck();
}

}  // namespace

void DataConflictManager::OnStart() {
    // Hidden before anything is decided, so the panels do not show when the device's record is
    // taken unasked.
    canvas->SetScale(0);
    Prefs::SetInt(RecordPrefs::kOnUsingLocal, 0);
    DebugLogger::Error("Check Data Conflict");
    if (!LoadDataAPI::instance) return;
    if (PlayerInfo::instance->onOffline || Prefs::GetInt(RecordPrefs::kNewFlag) == 1 ||
        LoadDataAPI::instance->keepDeviceUnasked) {
        ChooseLocal();
        return;
    }

    canvas->SetScale(1);
    // The map still holds the server's progress here; ChooseLocal later replaces it with the
    // device's.
    const int serverStage = Find<MapModeManager>()->lastStage;
    DebugLogger::Log("Last Stage Confilct API: " + ToText(serverStage));
    SetUpSide(*apiPanel, LoadDataAPI::instance->login, std::max(serverStage, 1));
    SetUpSide(*localPanel, PlayerInfo::instance->playerData, StoredStage(StagePrefs::kLastStage));
}

void DataConflictManager::SetUpSide(DataConflictComparisonPanel& side, const PlayerData& record, int lastStage) const {
    side.SetUpPlayerProfile(AvatarOf(record), AccountLevel::Parse(record.acc_lvl).level, record.nickname);
    side.SetUpCurrency(record.goldKey, record.playerGems);
    side.SetUpStage(lastStage, StageIcon(lastStage));
    side.SetUpCharacter(CreateCharacterCells(record));
}

// The level at position i belongs to characterIcon[i], so both lists must keep the same order; the
// shorter one ends the loop. A level of 0 or less gets no cell: levels 3, 0, 5 with two icons make
// one cell, showing 3. The cells get their parent later, in SetUpCharacter.
std::vector<Ref<Object>> DataConflictManager::CreateCharacterCells(const PlayerData& record) const {
    const std::vector<int> levels = SplitInts(record.playerLevel);
    std::vector<Ref<Object>> cells;
    for (std::size_t i = 0; i < std::min(levels.size(), characterIcon.size()); ++i) {
        if (levels[i] <= 0) continue;
        const Ref<DataConflictCharacterPanel> cell = Instantiate(characterPanel);
        cell->SetCharacterPanel(characterIcon[i], levels[i]);
        cells.push_back(cell->object);
    }
    return cells;
}

void DataConflictManager::ChooseLocal() {
    Prefs::SetInt(RecordPrefs::kOnUsingLocal, 1);
    PlayerInfo::instance->LoadLocalData();

    const Ref<MapModeManager> map = Find<MapModeManager>();
    // The default for a device with no kill data, made for the present number of stages.
    const std::string noKills = MapModeManager::GenerateZerosString(map->StageCount());
    map->lastStage = StoredStage(StagePrefs::kLastStage);
    map->killDataString = Prefs::GetString(StagePrefs::kKillData, noKills);
    map->ex_lastStage = StoredStage(StagePrefs::kLastStageExtreme);
    map->ex_killDataString = Prefs::GetString(StagePrefs::kKillDataExtreme, noKills);
    // Called once all four fields hold the device's progress, as none of it is passed along.
    map->SetStageStatusAfterConflict();

    // Written back so that the defaults used above become stored values too, such as a stage of 0
    // that was raised to 1.
    Prefs::SetInt(StagePrefs::kLastStage, map->lastStage);
    Prefs::SetString(StagePrefs::kKillData, map->killDataString);
    Prefs::SetInt(StagePrefs::kLastStageExtreme, map->ex_lastStage);
    Prefs::SetString(StagePrefs::kKillDataExtreme, map->ex_killDataString);
    SceneController::instance->CloseScene(SceneName::dataCon);
}

void DataConflictManager::ChooseAPI() {
    Find<MapModeManager>()->KeepServerSummary();
    LoadDataAPI::instance->ConvertToPlayerData();
    SceneController::instance->CloseScene(SceneName::dataCon);
    // Comes last because it reads PlayerInfo, which must hold the chosen record by then.
    RefreshOpenMenu();
}
