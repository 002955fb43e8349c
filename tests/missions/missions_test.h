// The booted game, with a mission record of the test's choosing on the server.
#pragma once

#include "core/actions.h"
#include "core/net/config.h"
#include "engine/storage/records.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "missions/login/event_login_manager.h"
#include "support/game_test.h"

// Base of the mission tests. PrepareWith() only stores a record, for tests that control the launch
// themselves; BootWith() also launches and waits until the missions can be used.
class MissionsTest : public GameTest {
protected:
    using Record = MissionManager::TrekmoorAPIQuest;
    using Tasks = GlobalEnum::MissionTaskTypes;
    // In seconds, and a double so that parts of a day work: 0.6 * kDay is 14 hours and 24 minutes.
    static constexpr double kDay = 24 * 60 * 60;

    // Stores the record as saved today, so that no reset touches it.
    void PrepareWith(Record record) {
        record.lastSaveTime = static_cast<int>(calendarStart);
        Prepare(Account::Veteran, [&record](AccountSetup& account) {
            account.PostSigned("player/save_achievement", {{"ach", Records::ToJson(record).ToText()}});
        });
    }
    void BootWith(Record record) {
        PrepareWith(std::move(record));
        Launch();
        WaitForFirstScreen();
        WaitForMissions();
    }
    void RebootAfter(int days) {
        // Pending traffic is dealt with before the calendar moves, so that the old day's saves are
        // not mixed with the new day's start.
        WaitForServer();
        AdvanceCalendar(days * kDay);
        Reboot();
        WaitForMissions();
        // On a new day the menu brings up the login event.
        if (days > 0 && PlayUntil([] { return Scenes::IsLoaded("DailyLoginEvent"); }, 5)) {
            // The event is waited for but not demanded: if it does not appear within the time
            // limit, the test simply goes on.
            Find<EventLoginManager>()->CloseScene();
            PlayFrames(2);
        }
    }
    void WaitForMissions() {
        WaitFor([] { return LaunchMissionManager::instance->IsSetUp(); }, "the missions' set-up");
    }

    // Asks the server itself, not the game's memory. The request is posted directly, so it also
    // works while the player is marked offline. Tests lift an injected fault before they call
    // this.
    Record OnServer() {
        WaitForServer();
        const PendingReply reply = Http::Post({.url = Config::URL() + "player/load_achievement",
                                               .form = {{"pid", Player().player_id},
                                                        {"uid", Player().uid},
                                                        {"gid", Config::kGameId},
                                                        {"sig", Player().Signature()}}});
        WaitFor([&reply] { return reply.IsDone(); }, "the record");
        return Records::FromJson<Record>(reply.Reply().text).value();
    }
    void CloseRewards() {
        // The rewards need time to appear before they can be tapped away.
        Play(2.5f);
        Tap("TapToClose");
        Play(0.5f);
    }

    // Dereferences the instance unchecked, so call it only once the game has created its managers.
    static MissionManager& Missions() { return *MissionManager::instance; }
    static LaunchMissionManager& Launches() { return *LaunchMissionManager::instance; }
};
