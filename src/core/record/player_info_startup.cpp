// The daily reset and the version check, on either side of the login.
#include <algorithm>

#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/load_data_api.h"
#include "core/record/player_info.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"

namespace {

constexpr char lastCheckKey[] = "LastCheckTime";
constexpr char playStorePackageName[] = "com.zeph.games.wildmarch";
constexpr int kResetHour = 3;
constexpr float kVersionTimeout = 3;  // seconds

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, '.')) {
        const std::optional<int> number = TryParseInt(part);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string VersionOf(const WebReply& reply) { return Json::Parse(reply.text)["version"].AsString(); }

}  // namespace

Routine PlayerInfo::LoadData() {
    CheckAndResetPlayerPrefs();
    isLoaded = false;
    DebugLogger::Log("Load Data from API");
    LoadDataAPI::instance->ConvertJson();
    co_await NextFrame();
}

void PlayerInfo::CheckAndResetPlayerPrefs() {
    const DateTime now = DateTime::Now();
    const DateTime lastCheckTime = DateTime::TryParse(Prefs::GetString(lastCheckKey)).value_or(now.AddDays(-1));
    const DateTime resetMoment = now.Date().AddHours(kResetHour);
    if (now > resetMoment && lastCheckTime < resetMoment) ResetPlayerPrefs();
}

void PlayerInfo::ResetPlayerPrefs() {
    Prefs::SetInt(loginDayReset, 0);
    DebugLogger::Log("PlayerPrefs reset at 3 AM");
    Prefs::SetString(lastCheckKey, DateTime::Now().ToText());
}

void PlayerInfo::StartCheckAppVersionAndTime() { Start(CheckAppVersionAndTime()); }

Routine PlayerInfo::CheckAppVersionAndTime() {
    const WebReply reply =
        co_await Http::Get({.url = Config::URL() + "/player/servertime",
                            .form = {{"v", Application::Version()}, {"pid", LoadDataAPI::instance->login.player_id}},
                            .timeout = kVersionTimeout});
    if (!reply.Ok() || !ParseVersion(VersionOf(reply))) {
        DebugLogger::Error("Checking Version Failed : " + reply.text);
        LoadDataAPI::instance->StartCheckConflict();
        co_return;
    }
    DebugLogger::Log("Checking Version Success : " + reply.text);
    GettingVersion(reply);
}

void PlayerInfo::GettingVersion(const WebReply& reply) {
    apiAppVersion = VersionOf(reply);
    DebugLogger::Log("Local Version : " + Application::Version());
    DebugLogger::Log("API Version : " + apiAppVersion);
    if (VersionCompare(Application::Version(), apiAppVersion) < 0) {
        updateNotif->SetActive(true);
        updateVersionText->SetText("<color=#EBC313> V" + apiAppVersion + "</color>  is Available\nDownload Now!");
        return;
    }
    LoadDataAPI::instance->StartCheckConflict();
    Start(RewardVersion(apiAppVersion));
}

int PlayerInfo::VersionCompare(std::string_view first, std::string_view second) {
    std::vector<int> a = ParseVersion(first).value();
    std::vector<int> b = ParseVersion(second).value();
    const std::size_t length = std::max(a.size(), b.size());
    a.resize(length);
    b.resize(length);
    if (a == b) return 0;
    return a > b ? 1 : -1;
}

void PlayerInfo::RedirectToStore() { Application::OpenUrl(std::string("market://details?id=") + playStorePackageName); }
