/*
 * Keeps the launch event's record: counters of what the player did, each day's claimed flags, and
 * the dates that decide which days are open. LoadDataLCH has to run first; it reads the file and
 * then asks for the server's time, from which OpenDays fills currentMission. LaunchMissionCheck
 * adds to a counter only if an open mission uses that task, and ProgressOf reads the same counters
 * back for comparison with the targets. Saving also refreshes the menu's dots.
 */
#include "missions/launch/launch_mission_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/base/counts.h"
#include "engine/scene/find.h"
#include "engine/storage/records.h"
#include "engine/text/dates.h"
#include "missions/launch/event_notif_checker.h"
#include "missions/server_time.h"
#include "missions/stored_list.h"

REGISTER(LaunchMissionManager)

using GlobalEnum::CharacterName;
using GlobalEnum::MissionTaskTypes;

namespace {

using Data = LaunchMissionManager::LaunchMissionData;
using Counter = int Data::*;

constexpr char kFileName[] = "msinlach.dat";
constexpr float kTimeTimeout = 3;  // seconds
// Indexed by the day from 0, so the order matters: day 0 is lchDay1.
constexpr std::array kClaimedTexts = {&Data::lchDay1, &Data::lchDay2, &Data::lchDay3, &Data::lchDay4,
                                      &Data::lchDay5, &Data::lchDay6, &Data::lchDay7};

// Counting and reading both find their field here, so they cannot disagree. Null means that the
// task has no counter of its own; UseCharacter is one of these, as its counter depends on the
// character.
Counter CounterOf(MissionTaskTypes task) {
    switch (task) {
        case MissionTaskTypes::Login: return &Data::loginCount;
        case MissionTaskTypes::Stage: return &Data::playStageCount;
        case MissionTaskTypes::Challenge: return &Data::playChallengeCount;
        case MissionTaskTypes::Upgrade: return &Data::eqUpCount;
        case MissionTaskTypes::MergeEquip: return &Data::eqMergeCount;
        case MissionTaskTypes::GetEquipment: return &Data::eqObtainCount;
        case MissionTaskTypes::UpCharacter: return &Data::charUpCount;
        case MissionTaskTypes::Spend: return &Data::coinSpend;
        default: return nullptr;
    }
}

Counter CounterOf(CharacterName character) {
    switch (character) {
        case CharacterName::PAVO: return &Data::playWithPavo;
        case CharacterName::VESK: return &Data::playWithVesk;
        default: return nullptr;
    }
}

bool IsEventDay(int day) { return day >= 0 && day < LaunchMissionManager::kDays; }

void RefreshDots() {
    // The checker may not exist in the present scene, and then there are no dots to set.
    if (const auto checker = Find<EventNotifChecker>()) checker->CheckLaunchMission();
}

}  // namespace

void LaunchMissionManager::OnCreate() {
    if (instance.IsAlive()) {
        Destroy();
        return;
    }
    instance = this;
}

void LaunchMissionManager::LoadDataLCH() {
    DebugLogger::Log("Load LCH");
    // Set before the branch below, because SaveData does nothing until it is true and the first
    // file would not be written.
    loaded = true;
    if (const std::optional<Data> stored = Records::Load<Data>(Files::DataPath(kFileName))) {
        DebugLogger::Log("LCH Loaded from local");
        missionData = *stored;
    } else {
        DebugLogger::Log("LCH There is no saved data file");
        SaveData();
    }
    Start(CheckTime());
}

Routine LaunchMissionManager::CheckTime() {
    // Without a time no day is opened by this check. setUp becomes true all the same, so that
    // those who wait for it go on.
    if (const std::optional<int> now = co_await AskServerTime(kTimeTimeout)) OpenDays(*now);
    setUp = true;
    RefreshDots();
}

void LaunchMissionManager::OpenDays(int unixTimeNow) {
    const int firstBefore = missionData.firstDate, lastBefore = missionData.lastDate;
    if (missionData.firstDate == 0) missionData.firstDate = unixTimeNow;
    if (missionData.lastDate == 0) missionData.lastDate = unixTimeNow;
    const DateTime today = DateTime::FromUnix(unixTimeNow).Date();
    const DateTime last = DateTime::FromUnix(missionData.lastDate).Date();
    const DateTime first = DateTime::FromUnix(missionData.firstDate).Date();
    DebugLogger::Log(fmt::format("Time LCH {} - {} - {}", last.DayOfYear(), today.DayOfYear(), first.DayOfYear()));
    // Moves forward only, and only to a later calendar day, so a second start on the same day
    // changes nothing.
    if (last < today) missionData.lastDate = unixTimeNow;
    // Written at once: a player who does nothing else that saves would have the event's days start again.
    if (missionData.firstDate != firstBefore || missionData.lastDate != lastBefore) SaveData();

    // Calendar days, not spans of 24 hours: a first start at 23:00 and another at 01:00 the next
    // night are one day apart.
    const int daysPassed = (today - first).Days();
    DebugLogger::Log(fmt::format("login count: {}", daysPassed));
    if (daysPassed <= kDays) dayCount = daysPassed;
    // Cleared first, or a repeated call would list the missions twice.
    currentMission.clear();
    // The first day is open at once: 0 days passed opens one day, and 2 open three. The list of
    // days sets the upper limit.
    for (int day = 0; day <= daysPassed && day < std::ssize(launchMissions); ++day) {
        const Missions& missions = launchMissions[day].missions;
        currentMission.insert(currentMission.end(), missions.begin(), missions.end());
    }
}

void LaunchMissionManager::SaveData() {
    // The screen may be closed before the load, and the blank record must not replace the player's file then.
    if (!loaded) return;
    Records::TrySave(Files::DataPath(kFileName), missionData);
    RefreshDots();
}

void LaunchMissionManager::LaunchMissionCheck(MissionTaskTypes taskTypes, int value) {
    DebugLogger::Log(fmt::format("LCH Mission Check: {} - {}", NameOf(taskTypes), value));
    const auto hasTask = [taskTypes](const auto& mission) { return mission->missionTaskTypes == taskTypes; };
    // What is done before a day with such a mission opens is not counted towards it later.
    if (std::ranges::none_of(currentMission, hasTask)) return;

    // The character in use at this moment gets the count. One without a counter is skipped by the
    // null test below.
    const Counter counter = taskTypes == MissionTaskTypes::UseCharacter
                                ? CounterOf(static_cast<CharacterName>(PlayerInfo::instance->GetPlayerCharacter()))
                                : CounterOf(taskTypes);
    if (!counter) return;
    missionData.*counter = Counts::Add(missionData.*counter, value);
    SaveData();
}

int LaunchMissionManager::GetMissionProgress(MissionTaskTypes taskTypes) const {
    const Counter counter = CounterOf(taskTypes);
    return counter ? missionData.*counter : 0;
}

int LaunchMissionManager::GetMissionProgress(CharacterName character) const {
    const Counter counter = CounterOf(character);
    return counter ? missionData.*counter : 0;
}

int LaunchMissionManager::ProgressOf(const MissionInfo& mission) const {
    // The mission names its own character, so its progress does not depend on the one now in use.
    if (mission.missionTaskTypes == MissionTaskTypes::UseCharacter) return GetMissionProgress(mission.characterName);
    return GetMissionProgress(mission.missionTaskTypes);
}

LaunchMissionManager::Missions LaunchMissionManager::OpenMissionsOf(int day) const {
    // currentMission is one flat list, cut here into equal parts, so each day must hold exactly
    // kMissionsPerDay missions. If that were 5, day 2 would take indices 10 to 14 and need at
    // least 15 entries; with fewer the day counts as closed.
    const int end = (day + 1) * kMissionsPerDay;
    if (day < 0 || end > std::ssize(currentMission)) return {};
    return {currentMission.begin() + (end - kMissionsPerDay), currentMission.begin() + end};
}

std::string LaunchMissionManager::GetMissionClaimed(int day) const {
    // A day outside the event gives an empty text here, and SetMissionClaimed ignores it, so the
    // array is never read out of range.
    return IsEventDay(day) ? missionData.*kClaimedTexts[day] : "";
}

void LaunchMissionManager::SetMissionClaimed(int day, std::string value) {
    if (IsEventDay(day)) missionData.*kClaimedTexts[day] = std::move(value);
}

std::vector<int> LaunchMissionManager::ClaimedFlags(int day) const {
    return ReadStoredList(GetMissionClaimed(day), kMissionsPerDay);
}

// A day that is not open has no missions to go through, so the answer is false. Reaching the
// target exactly is enough.
bool LaunchMissionManager::HasMissionToClaim(int day) const {
    const Missions missions = OpenMissionsOf(day);
    const std::vector<int> claimed = ClaimedFlags(day);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (claimed.at(i) != 1 && ProgressOf(*missions[i]) >= missions[i]->missionTarget) return true;
    }
    return false;
}
