#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/calendar.h"

// What the server has on offer, as read from assets/server. Each file there explains its own fields.
namespace server {

struct NewsItem {
    std::string title;
    std::string text;
    std::string link;
    std::string picture;
    int menu = 0;  // its button: 0 none, 1 the shop, 2 the mailbox
    int daysAgo = 0;
};

struct Currency {
    const char* name;  // in the data files
    const char* key;   // in a mail as the game reads it
};

inline constexpr std::array<Currency, 9> currencies = {{{"coins", "cin"},
                                                        {"gems", "gem"},
                                                        {"silverKeys", "svk"},
                                                        {"goldKeys", "gdk"},
                                                        {"energy", "peg"},
                                                        {"essence", "esn"},
                                                        {"weaponScrolls", "wps"},
                                                        {"armorScrolls", "ams"},
                                                        {"accessoryScrolls", "acs"}}};

enum class MailKind { Reminder, Warning, Reward };

struct Mail {
    MailKind kind = MailKind::Reward;
    std::string title;
    std::string text;
    std::string picture;
    int lasts = 0;                       // days in the mailbox
    std::map<std::string, int> amounts;  // by Currency::key
    std::vector<std::string> equipment;
    std::string costume;
    std::string subscription;
};

// Its days count from the one on which the player joined, day 0.
struct ScheduledMail {
    std::string id;
    int day = 0;
    int every = 0;  // 0 sends it once
    Mail mail;
};

// Its days count as a scheduled mail's do.
struct RedeemCode {
    int firstDay = 0;
    std::optional<int> lastDay;
    std::optional<int> stock;  // shared by all players
    Mail mail;
};

struct Event {
    std::string name;
    std::string kind;  // "limited", "monthly" or "competition"
    std::string code;
    Schedule schedule;
};

struct DailyShop {
    std::string gems;
    std::vector<std::string> scrolls;
    std::vector<std::string> equipment;
    std::vector<int> rarityWeights;  // of rarities 1 to 3
};

struct Discount {
    std::vector<std::string> percentages;
    Schedule schedule;
};

struct Catalog {
    std::vector<NewsItem> news;
    std::vector<ScheduledMail> mails;
    Mail versionGift;
    std::map<std::string, RedeemCode> codes;
    std::vector<Event> events;
    DailyShop dailyShop;
    std::map<std::string, Discount> discounts;  // by family
    // Contents by file name. They are served from memory, so that no request ever names a path.
    std::map<std::string, std::string> pictures;
    std::map<std::string, std::string> pages;
    std::string pageFrame;

    // The first that is open, or null.
    const Event* RunningCompetition(UnixTime now) const;
};

// Throws std::runtime_error, naming the file and line of a mistake.
Catalog LoadCatalog(const std::filesystem::path& folder);

}  // namespace server
