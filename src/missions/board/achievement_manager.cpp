/*
 * Tracks progress and claimed tiers for a list of achievements and converts both to and from
 * stored texts. The texts have to be set before the setup action builds the entries; from then on
 * the entries count, and each save rewrites the texts from them. Reported events add to one
 * matching entry, refresh canClaim and save. Kills are also counted by enemy type in a text of
 * their own.
 */
#include "missions/board/achievement_manager.h"

#include <algorithm>

#include "core/actions.h"
#include "core/debug_logger.h"
#include "engine/base/counts.h"
#include "engine/text/strings.h"
#include "missions/stored_list.h"

REGISTER(AchievementManager)

using GlobalEnum::CurrencyType;
using GlobalEnum::EnemiesType;
using GlobalEnum::MissionTaskTypes;

namespace {

constexpr int kKillCounters = 4;

}  // namespace

const MissionRewardInfo& AchievementManager::TrekmoorAchieve::Tier() const {
    // claimCount doubles as the index of the next tier: with three tiers, 1 claimed gives the
    // second. Once all 3 are claimed that index would be past the end, so the last tier is used.
    return achievementInfo->achievementReward.at(isComplete ? claimCount - 1 : claimCount);
}

void AchievementManager::TrekmoorAchieve::SetClaimCount(int count) {
    const int tiers = static_cast<int>(achievementInfo->achievementReward.size());
    // A stored count beyond the tiers is cut down: 5 with three tiers becomes 3, which is
    // complete.
    claimCount = std::clamp(count, 0, tiers);
    isComplete = claimCount == tiers;
    // Comes last, since Tier reads both claimCount and isComplete.
    targetvalue = Tier().targetPoint;
}

void AchievementManager::OnCreate() {
    if (instance.IsAlive()) {
        // A second manager leaves before it subscribes, so the setup action does not reach it.
        Destroy();
        return;
    }
    instance = this;
    Actions::SetupArchievement.Add(this, &AchievementManager::StartCheckingAchievement);
}

void AchievementManager::StartCheckingAchievement() {
    // The action may come again; building twice would append every entry a second time.
    if (!firstLaunch) CheckAchievement();
}

void AchievementManager::CheckAchievement() {
    DebugLogger::Log("Check Achievemnet");
    // Zeros are filled in only when no progress text was set beforehand.
    if (achievesProgress.empty()) LoadAchieveProgress();
    const std::vector<int> progress = ReadStoredList(achievesProgress, alllAchievementInfo.size());
    const std::vector<int> claimed = ReadStoredList(achievesClaimed, alllAchievementInfo.size());
    for (std::size_t i = 0; i < alllAchievementInfo.size(); ++i) {
        const auto entry = MakeShared<TrekmoorAchieve>(TrekmoorAchieve{alllAchievementInfo[i], progress[i]});
        entry->SetClaimCount(claimed[i]);
        trekmoorAchieves.push_back(entry);
    }
    CheckLoadClaim();
    // Set after the last entry is in place, because it allows SaveAchieveProgress to overwrite the
    // texts.
    firstLaunch = true;
}

void AchievementManager::LoadAchieveProgress() {
    achievesProgress = achievesClaimed = JoinRepeated("0", static_cast<int>(alllAchievementInfo.size()));
    achievesKill = JoinRepeated("0", kKillCounters);
}

void AchievementManager::CheckLoadClaim() {
    // A complete entry still meets its last target, so without the first test it would count as
    // claimable for good.
    canClaim = std::ranges::any_of(trekmoorAchieves,
                                   [](const auto& entry) { return !entry->isComplete && entry->CanClaim(); });
}

void AchievementManager::CheckAchievementProgress(MissionTaskTypes missionTaskTypes, int value) {
    // No currency means that the entry's currency is not compared.
    Report(missionTaskTypes, std::nullopt, value);
}

void AchievementManager::CheckAchievementProgress(MissionTaskTypes missionTaskTypes, CurrencyType currencyType,
                                                  int value) {
    Report(missionTaskTypes, currencyType, value);
}

// Gives the whole value to the first open entry that matches. With targets 10 and 50, a value of 5
// on top of 8 makes 13; the entry then takes nothing more until the first tier is claimed, and
// goes on from 13 towards 50.
void AchievementManager::Report(MissionTaskTypes task, std::optional<CurrencyType> currency, int value) {
    for (const auto& entry : trekmoorAchieves) {
        const AchievementInfo& info = *entry->achievementInfo;
        if (info.achievementTaskType != task || (currency && info.currencyType != currency)) continue;
        // Passed over rather than ending the search, so a later entry with the same task can take
        // the value.
        if (entry->isComplete || entry->CanClaim()) continue;
        entry->currentValue = Counts::Add(entry->currentValue, value);
        break;
    }
    CheckLoadClaim();
    SaveAchieveProgress();
}

void AchievementManager::CheckAchievementKill(EnemiesType type) {
    std::vector<int> kills = ReadStoredList(achievesKill, kKillCounters);
    const auto counter = static_cast<std::size_t>(type);
    // The type's number is the position in the list; a type beyond the four counters is not
    // counted.
    if (counter < kills.size()) kills[counter] = Counts::Add(kills[counter], 1);
    // This text is itself the record of the kills: no entries stand behind it, and
    // SaveAchieveProgress does not rewrite it.
    achievesKill = JoinNumbers(kills);
    if (type == EnemiesType::Elit) CheckAchievementProgress(MissionTaskTypes::KillElite, 1);
    if (type == EnemiesType::Boss) CheckAchievementProgress(MissionTaskTypes::KillBoss, 1);
}

void AchievementManager::SaveAchieveProgress() {
    // Until the entries exist, the texts are all that there is of the loaded progress.
    if (!firstLaunch) return;
    achievesProgress = WriteStoredList(trekmoorAchieves, &TrekmoorAchieve::currentValue);
    achievesClaimed = WriteStoredList(trekmoorAchieves, &TrekmoorAchieve::claimCount);
    // Raised once both texts match the entries.
    progressSaved();
}

std::string AchievementManager::GetAchieventProgress(int text) {
    // Brings the texts up to date first; before the entries exist, the loaded text is returned as
    // it is.
    SaveAchieveProgress();
    return text == kProgress ? achievesProgress : achievesClaimed;
}

// Has a lasting effect only before CheckAchievement reads the texts; later, the next save writes
// the entries over it.
void AchievementManager::SetAchieventProgress(int text, std::string data) {
    (text == kProgress ? achievesProgress : achievesClaimed) = std::move(data);
}

std::string AchievementManager::GetAchieventKill() {
    SaveAchieveProgress();
    return achievesKill;
}
