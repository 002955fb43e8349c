/*
 * Forwards the player's milestones to the platform's Analytics as named events.
 * CheckAndFixDependencies starts a task that asks whether the service can be used and, if it can,
 * turns collection on. The event methods do not consult that result; they pass each call straight
 * on.
 */
#include "core/analytics_manager.h"

#include "engine/base/log.h"
#include "engine/platform/services.h"

REGISTER(AnalyticsManager)

void AnalyticsManager::CheckAndFixDependencies() { StartTask(StartService()); }

Routine AnalyticsManager::StartService() {
    // The answer stays in app, which is what GetAnalyticsApp reports. On false the routine ends
    // here, before collection is switched on.
    app = co_await Analytics::CheckDependencies();
    if (!app) {
        Log::Error("Could not resolve the analytics dependencies: unavailable");
        co_return;
    }
    Analytics::SetCollectionEnabled(true);
}

void AnalyticsManager::EventLogin() {
    Analytics::LogEvent(Analytics::kLogin);
    Log::Info("Login event sent");
}

void AnalyticsManager::EventSignUp() { Analytics::LogEvent(Analytics::kSignUp); }

void AnalyticsManager::EventTutorialBegin() { Analytics::LogEvent(Analytics::kTutorialBegin); }

void AnalyticsManager::EventTutorialComplete() { Analytics::LogEvent(Analytics::kTutorialComplete); }

void AnalyticsManager::EventUnlockAchievement() { Analytics::LogEvent(Analytics::kUnlockAchievement); }

void AnalyticsManager::EventLevelStart() { Analytics::LogEvent(Analytics::kLevelStart); }

void AnalyticsManager::EventLevelEnd() { Analytics::LogEvent(Analytics::kLevelEnd); }

void AnalyticsManager::EventLevelUp() { Analytics::LogEvent(Analytics::kLevelUp); }

void AnalyticsManager::CustomLog(std::string main, std::string sub, std::string value) {
    Analytics::LogEvent(std::move(main), std::move(sub), std::move(value));
}
