// Reports what the player does to the platform's analytics. Nothing is read back.
#pragma once

#include <string>

#include "core/singleton.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // Switches collection on, a frame later, if the service can be used.
    void CheckAndFixDependencies();
    // Whether that has succeeded: the platform has no handle to give.
    bool GetAnalyticsApp() const { return app; }

    void EventLogin();
    void EventSignUp();
    void EventTutorialBegin();
    void EventTutorialComplete();
    void EventUnlockAchievement();
    void EventLevelStart();
    void EventLevelEnd();
    void EventLevelUp();
    // The event `main`, with the one parameter `sub`.
    void CustomLog(std::string main, std::string sub, std::string value);

    DESCRIBE(AnalyticsManager, Component, STATE(app))

private:
    Routine StartService();

    bool app = false;
};
