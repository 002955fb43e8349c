// The daily reset and the version check, on either side of the login.
#include <algorithm>
#include <cstdint>
#include <limits>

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

// The number of a version up to the next "." or the end, from `at` on, which moves past the ".". Every character
// counts by its distance from "0", digit or not, so "1b" is 60. A number beyond an int stops just past its ends.
std::int64_t NextVersionNumber(std::string_view text, std::size_t& at) {
    constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] != '.'; ++at) {
        value = std::clamp(value * 10 + static_cast<unsigned char>(text[at]) - '0', -kBeyond, kBeyond);
    }
    if (at < text.size()) ++at;
    return value;
}

// A version whose numbers fit an int: a server's other version makes a failed check.
bool FitsAnInt(std::string_view version) {
    for (std::size_t at = 0; at < version.size();) {
        const std::int64_t number = NextVersionNumber(version, at);
        if (number != static_cast<int>(number)) return false;
    }
    return true;
}

// Nothing for a reply without a version that can be compared.
std::optional<std::string> VersionOf(const WebReply& reply) {
    if (!reply.Ok()) return std::nullopt;
    const Json answer = Json::Parse(reply.text);
    const std::string& version = answer["version"].AsString();
    if (version.empty() || !FitsAnInt(version)) return std::nullopt;
    return version;
}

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
    if (!VersionOf(reply)) {
        DebugLogger::Error("Checking Version Failed : " + reply.text);
        LoadDataAPI::instance->StartCheckConflict();
        co_return;
    }
    DebugLogger::Log("Checking Version Success : " + reply.text);
    GettingVersion(reply);
}

void PlayerInfo::GettingVersion(const WebReply& reply) {
    apiAppVersion = VersionOf(reply).value_or("");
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
    std::size_t inFirst = 0, inSecond = 0;
    while (inFirst < first.size() || inSecond < second.size()) {
        const std::int64_t a = NextVersionNumber(first, inFirst);
        const std::int64_t b = NextVersionNumber(second, inSecond);
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

void PlayerInfo::RedirectToStore() { Application::OpenUrl(std::string("market://details?id=") + playStorePackageName); }
