// Stand-ins for a phone's services that a player never sees. They write to the log and send nothing anywhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

class OnlineServices {
public:
    // Takes a frame.
    static Routine Initialize();
    static bool IsInitialized();
};

class AndroidBridge {
public:
    // Calls a static method of the package's Android code with the application's context. There is no such code
    // here: it logs "Android: CLASS.METHOD".
    static void CallWithContext(std::string_view className, std::string_view method);
};

struct AnalyticsEvent {
    std::string name;
    std::string parameter, value;  // both empty when it has none

    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    static constexpr const char* kLogin = "login";
    static constexpr const char* kSignUp = "sign_up";
    static constexpr const char* kTutorialBegin = "tutorial_begin";
    static constexpr const char* kTutorialComplete = "tutorial_complete";
    static constexpr const char* kUnlockAchievement = "unlock_achievement";
    static constexpr const char* kLevelStart = "level_start";
    static constexpr const char* kLevelEnd = "level_end";
    static constexpr const char* kLevelUp = "level_up";

    // Takes a frame, and says whether the service can be used.
    static Task<bool> CheckDependencies();
    static void SetCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();

    // Logs "Analytics: NAME PARAMETER=VALUE". Like a phone's service it also takes the events from before its start.
    static void LogEvent(std::string name, std::string parameter = {}, std::string value = {});
    static const std::vector<AnalyticsEvent>& Events();
};

struct LocalNotification {
    std::string title, text;
    float delay = 0;  // seconds
    std::string smallIcon, largeIcon;
};

class Notifications {
public:
    static void Initialize();
    // Granted by Initialize.
    static bool HasPermission();
    // Logs "Notification in N s: TITLE".
    static void Schedule(LocalNotification notification);
    static const std::vector<LocalNotification>& Scheduled();
};
