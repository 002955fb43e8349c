/*
 * Saves a run to one file at a checkpoint and restores it later. Saving gathers values from the
 * display, the health bar and the hero's skill slots into one record, and writes it under a random
 * name that is kept in the preferences. In the menu, the start step reads that file and opens the
 * resume panel if it holds a snapshot. LoadData then hands the values back, and relies on
 * LoadPlayerData having filled the record before.
 */
#include "run/resume/continus_gameplay.h"

#include <fmt/core.h>

#include "core/common/generators.h"
#include "core/debug_logger.h"
#include "core/record/record_prefs.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/slider.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/survey/local_data_demography.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/display/health_bar.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/resume/panel_resume_gameplay.h"
#include "run/run_prefs.h"
#include "skills/skill_slot.h"

REGISTER(ContinusGameplay)

namespace {

constexpr float kRewind = 5;  // seconds
constexpr int kFileNameLength = 10;

std::string PathOf(const std::string& name) { return Files::DataPath(name + ".save"); }

// The record's and the survey's files go before the checkpoint's, which is named alike: an edited name that is
// theirs must not have a run written over them, nor deleted with its checkpoint.
std::optional<std::string> FileName() {
    return Prefs::GetFileName(RunPrefs::kSaveContinuePath,
                              {RecordPrefs::kSaveDataPath, Wildmarch::Common::LocalDataDemography::kSaveKey});
}

// Two slots, the second empty, give for example "3-Bolt-2-1-40-1.25,,". The damage loses its
// fraction here, so 40.9 is written as 40.
std::string SkillEntries(const SkillSlots& slots) {
    std::string entries;
    for (const Shared<SkillSlot>& slot : slots) {
        if (slot->SKILL_INFO) {
            entries +=
                fmt::format("{}-{}-{}-{:.7g}-{}-{:.7g}", slot->SKILL_NUMBER, slot->GetSkillName(), slot->SKILL_RANK,
                            slot->SKILL_PROJECTILE, static_cast<int>(slot->SKILL_DAMAGE), slot->SKILL_SIZE);
        }
        entries += ',';
    }
    return entries;
}

// False when the entry cannot be read.
bool RestoreSkill(PlayerAbility& ability, const std::string& entry) {
    // "3-Bolt-2-1-40-1.25" gives number 3, name "Bolt", rank 2, one projectile, damage 40 and size
    // 1.25. A name must not contain '-', which would make more than six fields, nor ',', which
    // would split the entry itself.
    const std::vector<std::string> fields = Split(entry, '-');
    if (fields.size() != 6) return false;
    const std::optional<int> number = TryParseInt(fields[0]), rank = TryParseInt(fields[2]);
    const std::optional<int> projectiles = TryParseInt(fields[3]), damage = TryParseInt(fields[4]);
    const std::optional<float> size = TryParseFloat(fields[5]);
    // All the numbers are checked before the hero is touched, so a bad entry never adds half a
    // skill.
    if (!number || !rank || !projectiles || !damage || !size) return false;
    DebugLogger::Log("AddSkillResume: " + fields[1]);
    ability.AddSkillResume(*number, fields[1], *rank, *projectiles, *damage, *size);
    return true;
}

}  // namespace

void ContinusGameplay::OnStart() {
    // Without a menu in the scene the condition stops at once and no file is read.
    const Ref<MainMenuManager> menu = Find<MainMenuManager>();
    if (menu && LoadPlayerData()) menu->panelResume->panelResume->SetActive(true);
}

void ContinusGameplay::CountSave(int index) {
    DebugLogger::Log("Data DI SAVE");
    SaveData(index);
}

void ContinusGameplay::SaveData(int index) {
    const GameplayUIManager& display = *gameplayUIManager;
    const Slider& health = *Find<HealthBar>()->GetPlayerHP();
    continusGameplayData = {
        .level = display.GetCurrLevel(),
        .maxExp = display.GetMaxEXP(),
        .currentExp = display.GetCurrEXP(),
        .gameTimer = display.GetGameTimer() - kRewind,
        .eventIndex = index,
        .coins = static_cast<int>(display.currCoin),
        .killCount = static_cast<int>(display.currKill),
        .maxHp = health.maxValue,
        .currentHp = health.value,
        .skills = SkillEntries(GameManager::instance->playerStatus->GetSkillList()),
    };
    DebugLogger::Log("Save Skill: " + continusGameplayData.skills);
    SavePlayerData();
}

void ContinusGameplay::SavePlayerData() {
    std::optional<std::string> name = FileName();
    if (!name) {
        // A name is made only when none is stored, so later checkpoints of the run overwrite the
        // same file.
        name = Wildmarch::Common::GeneratorValue::RandomString(kFileNameLength);
        Prefs::SetString(RunPrefs::kSaveContinuePath, *name);
        Prefs::SaveAhead();  // the name lands before the file, and the run does not wait for either
    }
    Records::TrySave(PathOf(*name), continusGameplayData);
}

bool ContinusGameplay::LoadPlayerData() {
    const std::optional<std::string> name = FileName();
    if (!name) return false;
    const auto loaded = Records::Load<ContinusGameplayData>(PathOf(*name));
    // The record in memory is replaced only after a successful read; a failed one leaves it as it
    // was.
    if (loaded) continusGameplayData = *loaded;
    return loaded.has_value();
}

// The saved health is not restored: the hero starts whole, and the bar shows that.
void ContinusGameplay::LoadData() {
    const ContinusGameplayData& saved = continusGameplayData;
    GameplayUIManager& display = *gameplayUIManager;
    display.SetCurrLevel(saved.level);
    display.SetMaxEXP(saved.maxExp);
    display.SetCurrEXP(saved.currentExp);
    display.SetGameTimer(saved.gameTimer);
    display.SetEventIndex(saved.eventIndex);
    display.SetCurrCoin(saved.coins);
    display.SetCurrKill(saved.killCount);
    // The skills go to the hero's PlayerAbility, so GameManager and its playerStatus must exist by
    // now.
    LoadSkill();
    isLoaded = true;
}

void ContinusGameplay::LoadSkill() {
    DebugLogger::Log("Resume, Load Skill: " + continusGameplayData.skills);
    PlayerAbility& ability = *GameManager::instance->playerStatus->playerAbility;
    for (const std::string& entry : Split(continusGameplayData.skills, ',')) {
        // An empty entry, as an empty slot leaves it, ends the restoring. An unreadable one is
        // only skipped, and those after it are still tried.
        if (entry.empty()) return;
        if (!RestoreSkill(ability, entry)) DebugLogger::Warning("Skipping an unreadable saved skill: " + entry);
    }
}

void ContinusGameplay::DeleteContinueData() {
    const std::optional<std::string> name = FileName();
    // With no name stored there is nothing to remove, so a repeated call does nothing.
    if (!name) return;
    Prefs::DeleteKey(RunPrefs::kSaveContinuePath);
    try {
        Files::Delete(PathOf(*name));
    } catch (const FileError& error) {
        DebugLogger::Warning(error.what());  // without its name the file is never read again
    }
}
