/*
 * Keeps flags and lists in memory, and writes a log line where a phone would do the work.
 * Initialize and CheckDependencies wait a frame before they finish, so callers must treat them as
 * asynchronous.
 */
#include "engine/platform/services.h"

#include <fmt/core.h>

#include "engine/base/game_static.h"
#include "engine/base/log.h"

namespace {

GameStatic<bool> servicesInitialized;
GameStatic<bool> collecting;
GameStatic<std::vector<AnalyticsEvent>> analyticsEvents;
GameStatic<bool> mayNotify;
GameStatic<std::vector<LocalNotification>> scheduled;

}  // namespace

Routine OnlineServices::Initialize() {
    co_await NextFrame();
    servicesInitialized = true;
}

bool OnlineServices::IsInitialized() { return servicesInitialized; }

void AndroidBridge::CallWithContext(std::string_view className, std::string_view method) {
    Log::Info(fmt::format("Android: {}.{}", className, method));
}

Task<bool> Analytics::CheckDependencies() {
    co_await NextFrame();
    co_return true;
}

void Analytics::SetCollectionEnabled(bool enabled) { collecting = enabled; }

bool Analytics::IsCollectionEnabled() { return collecting; }

void Analytics::LogEvent(std::string name, std::string parameter, std::string value) {
    // The line is built before the strings are moved from. LogEvent("level_end", "level", "3")
    // logs "Analytics: level_end level=3"; with no parameter the name stands alone, and a value
    // given without one goes just into the list.
    Log::Info("Analytics: " + (parameter.empty() ? name : fmt::format("{} {}={}", name, parameter, value)));
    analyticsEvents->push_back({std::move(name), std::move(parameter), std::move(value)});
}

const std::vector<AnalyticsEvent>& Analytics::Events() { return analyticsEvents; }

void Notifications::Initialize() { mayNotify = true; }

bool Notifications::HasPermission() { return mayNotify; }

void Notifications::Schedule(LocalNotification notification) {
    // Delay and title are read before the move below.
    Log::Info(fmt::format("Notification in {} s: {}", notification.delay, notification.title));
    scheduled->push_back(std::move(notification));
}

const std::vector<LocalNotification>& Notifications::Scheduled() { return scheduled; }
