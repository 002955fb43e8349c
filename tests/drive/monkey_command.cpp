// Random taps, and what they must never do: throw, run a count below zero, or leave the player with no way back.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "core/record/player_info.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "menu/hub/main_menu_manager.h"

namespace {

constexpr float kLongestPause = 0.6f;  // seconds between taps
constexpr int kTapsBetweenHomecomings = 250;
// A player who wants the menu again looks for a way out. This many of their taps must find it.
constexpr int kTapsToFindHome = 150;
constexpr float kChanceOfAWayOut = 0.8f;
constexpr float kMenuSettling = 2;  // seconds

// Why the menu's play button cannot be tapped, or "" when it can.
std::string WhyNotHome() {
    const Ref<MainMenuManager> menu = Find<MainMenuManager>();
    if (!menu || !menu->playButton) return "the menu is not open";
    return UiProbe::Check(menu->playButton->object).problem;
}

bool IsHome() { return WhyNotHome().empty(); }

// The words of a name or a label, in lower case: "btnCloseAd" and "Close - Ad" both hold "close".
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char character = text[i];
        const bool startsWord =
            std::isupper(character) && i > 0 && std::islower(static_cast<unsigned char>(text[i - 1]));
        if (!std::isalpha(character) || startsWord) words.emplace_back();
        if (std::isalpha(character)) words.back() += static_cast<char>(std::tolower(character));
    }
    std::erase(words, "");
    return words;
}

// What a player would take for a way back.
bool LooksLikeAWayOut(const TapTarget& target) {
    static const std::set<std::string, std::less<>> kWaysOut{
        "back",  "cancel", "claim", "close", "collect", "confirm", "continue", "done", "exit", "home",
        "later", "leave",  "no",    "ok",    "pause",   "quit",    "return",   "skip", "yes",  "x"};
    const auto isWayOut = [](const std::string& word) { return kWaysOut.contains(word); };
    return std::ranges::any_of(WordsOf(target.object->Name()), isWayOut) ||
           std::ranges::any_of(WordsOf(target.label), isWayOut);
}

void FailWhenNegative(const PlayerData& record, std::string_view which, int tap) {
    const std::array<std::pair<const char*, float>, 11> counts{{
        {"playerCoins", static_cast<float>(record.playerCoins)},
        {"playerGems", static_cast<float>(record.playerGems)},
        {"silverKey", static_cast<float>(record.silverKey)},
        {"goldKey", static_cast<float>(record.goldKey)},
        {"revivalToken", static_cast<float>(record.revivalToken)},
        {"skillGem", static_cast<float>(record.skillGem)},
        {"playerEnergy", static_cast<float>(record.playerEnergy)},
        {"essence", record.essence},
        {"weaponScroll", static_cast<float>(record.weaponScroll)},
        {"armorScroll", static_cast<float>(record.armorScroll)},
        {"accScroll", static_cast<float>(record.accScroll)},
    }};
    for (const auto& [name, count] : counts) {
        if (count < 0) Driver::Fail(fmt::format("{}{} is {} after {} taps", which, name, count, tap));
    }
}

// Both the record in play and the one last handed to the save file.
void CheckCounts(int tap) {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    if (!player || !player->HasRecord()) return;
    FailWhenNegative(*player, "PlayerInfo.", tap);
    FailWhenNegative(player->playerData, "PlayerInfo.playerData.", tap);
}

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    void Run(int taps) {
        for (int tap = 1; tap <= taps; ++tap) {
            TapAtRandom(false);
            CheckCounts(done);
            if (tap % kTapsBetweenHomecomings == 0 || tap == taps) GoHome();
        }
    }

private:
    std::vector<TapTarget> Targets() {
        std::vector<TapTarget> targets;
        const auto findTargets = [&] { return !(targets = UiProbe::Tappables()).empty(); };
        if (!driver.PlayUntil(findTargets)) Driver::Fail(fmt::format("nothing can be tapped after {} taps", done));
        return targets;
    }

    void TapAtRandom(bool outward) {
        std::vector<TapTarget> targets = Targets();
        if (outward && random.Float(0, 1) < kChanceOfAWayOut) {
            std::vector<TapTarget> waysOut = LeastTriedWaysOut(targets);
            if (!waysOut.empty()) targets = std::move(waysOut);
        }
        const TapTarget& target = targets.at(random.Int(0, static_cast<int>(targets.size())));
        const std::string path = target.object->Path();
        Log::Info(fmt::format("Monkey taps {} {}", path, outward ? "to go home" : ""));
        if (outward) ++triedOnTheWayHome[path];
        driver.TapAt(target.point);
        driver.Play(random.Float(0, kLongestPause));
        ++done;
    }

    // The ways out on the screen that this homecoming has tapped least. A player who has taken Close once and found
    // Pause again tries Quit next, rather than going round between the two.
    std::vector<TapTarget> LeastTriedWaysOut(const std::vector<TapTarget>& targets) const {
        std::vector<TapTarget> waysOut;
        std::ranges::copy_if(targets, std::back_inserter(waysOut), LooksLikeAWayOut);
        const auto tries = [&](const TapTarget& target) {
            const auto found = triedOnTheWayHome.find(target.object->Path());
            return found == triedOnTheWayHome.end() ? 0 : found->second;
        };
        if (waysOut.empty()) return waysOut;
        const int fewest = tries(std::ranges::min(waysOut, {}, tries));
        std::erase_if(waysOut, [&](const TapTarget& target) { return tries(target) > fewest; });
        return waysOut;
    }

    // Fails when a player who looks for the way back to the menu does not find it.
    void GoHome() {
        if (!PlayerInfo::instance) return;  // a scene of its own, such as the driver's playground, has no menu
        triedOnTheWayHome.clear();
        for (int step = 0; step < kTapsToFindHome; ++step) {
            // Looked at once the screen offers something to tap: the menu may come in while the player waits.
            Targets();
            if (IsHomeOnceSettled()) return;
            TapAtRandom(true);
            CheckCounts(done);
        }
        if (!IsHome()) {
            Driver::Fail(fmt::format("trapped: no way back to the menu in {} taps; its play button: {}",
                                     kTapsToFindHome, WhyNotHome()));
        }
    }

    // The menu's play button works a moment after the menu comes in: a player waits for it, not taps elsewhere.
    bool IsHomeOnceSettled() {
        const Ref<MainMenuManager> menu = Find<MainMenuManager>();
        if (menu && menu->playButton && !menu->playButton->interactable) return driver.PlayUntil(IsHome, kMenuSettling);
        return IsHome();
    }

    Driver& driver;
    RandomSource random;
    int done = 0;
    std::map<std::string, int, std::less<>> triedOnTheWayHome;  // by the object's path
};

void RunMonkey(Driver& driver, const Line& line) {
    Monkey(driver, driver.Options().launch.engine.seed + driver.lineNumber).Run(line.Int(0));
}

const DriveCommand monkey("monkey", "TAPS", RunMonkey);

}  // namespace
