/*
 * Builds the server's catalog from a folder of YAML files, pages and pictures, and gives up at the
 * first mistake it finds. LoadCatalog reads the pictures and pages first, then runs one reader for
 * each YAML file, and each reader fills its own part of the same Catalog. The pictures must be
 * there before the readers run, because news and mails are checked against them. The helpers
 * report a mistake as a YAML::Exception that carries its position, from which LoadCatalog makes an
 * error with file and line.
 */
#include "server/catalog.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

namespace server {
namespace {

using Names = std::vector<std::string>;

// The node only supplies the position for the message, so callers pass the one nearest to the
// mistake.
void Require(bool holds, const YAML::Node& node, const std::string& mistake) {
    if (!holds) throw YAML::Exception(node.Mark(), mistake);
}

// The position found doubles as a value for some callers, so the order of their lists matters. A
// node that is missing throws here as well, which makes an event's kind a required field.
std::size_t IndexIn(const Names& names, const YAML::Node& node) {
    const auto found = std::find(names.begin(), names.end(), node.as<std::string>());
    Require(found != names.end(), node, "unknown name " + node.as<std::string>());
    return found - names.begin();
}

// Without this check a misspelt optional field, such as "last" for "lasts", would pass unnoticed
// and leave its default in force.
void AllowOnly(const Names& fields, const YAML::Node& node) {
    for (const auto& field : node) IndexIn(fields, field.first);
}

template <typename Value>
Value Needed(const YAML::Node& node, const std::string& field) {
    Require(node[field].IsDefined(), node, "missing " + field);
    return node[field].as<Value>();
}

template <typename Value>
std::optional<Value> Optional(const YAML::Node& node, const std::string& field) {
    // Only an absent field counts as not given. One that is there but cannot be converted still
    // throws, so a typing error never turns into the default.
    if (!node[field]) return std::nullopt;
    return node[field].as<Value>();
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

// Takes the files directly in the folder and skips subfolders. The keys are bare file names, the
// form in which the YAML files name a picture.
std::map<std::string, std::string> ReadFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
}

std::string ReadPicture(const YAML::Node& node, const Catalog& catalog) {
    const auto picture = Needed<std::string>(node, "picture");
    Require(catalog.pictures.contains(picture), node, "no picture " + picture);
    return picture;
}

Schedule ReadSchedule(const YAML::Node& node) {
    const int every = Needed<int>(node, "every");
    // Schedule::Start divides by this number, so zero must not get through.
    Require(every > 0, node, "every must be at least 1");
    // Without "lasts" a round fills its whole period: with every 7 it lasts 7 days, and the next
    // begins as it ends.
    return {every, Optional<int>(node, "lasts").value_or(every), Optional<int>(node, "shift").value_or(0)};
}

Mail ReadMail(const YAML::Node& node, const Catalog& catalog) {
    Mail mail{.title = Needed<std::string>(node, "title"),
              .text = Needed<std::string>(node, "text"),
              .picture = ReadPicture(node, catalog),
              .lasts = Needed<int>(node, "lasts"),
              .equipment = Optional<Names>(node, "equipment").value_or(Names()),
              .costume = Optional<std::string>(node, "costume").value_or(""),
              .subscription = Optional<std::string>(node, "subscription").value_or("")};
    // The list must keep the order of MailKind, since the index is cast to it: "warning" is 1,
    // MailKind::Warning. Without the field the mail stays a Reward.
    if (node["kind"]) mail.kind = static_cast<MailKind>(IndexIn({"reminder", "warning", "reward"}, node["kind"]));

    Names fields = {"kind", "title", "text", "picture", "lasts", "equipment", "costume", "subscription"};
    // The file uses a currency's name and the mail its key, so "coins: 50" is stored as 50 under
    // "cin". Currencies that are not given are stored as 0, so every mail has an amount for each
    // key.
    for (const Currency& currency : currencies) {
        mail.amounts[currency.key] = Optional<int>(node, currency.name).value_or(0);
        fields.push_back(currency.name);
    }
    // Comes after the loop because the loop adds the currencies' names to the allowed fields; a
    // new entry in currencies is thus accepted here without further change.
    AllowOnly(fields, node);
    return mail;
}

void ReadNews(const YAML::Node& file, Catalog& catalog) {
    for (const YAML::Node& node : file) {
        AllowOnly({"title", "text", "link", "picture", "button", "daysAgo"}, node);
        NewsItem item{.title = Needed<std::string>(node, "title"),
                      .text = Needed<std::string>(node, "text"),
                      .link = Optional<std::string>(node, "link").value_or(""),
                      .picture = ReadPicture(node, catalog),
                      .daysAgo = Needed<int>(node, "daysAgo")};
        // The index is the number that NewsItem::menu holds, so "mailbox" becomes 2; without a
        // button it stays 0.
        if (node["button"]) item.menu = static_cast<int>(IndexIn({"none", "shop", "mailbox"}, node["button"]));
        Require(item.title.find(',') == std::string::npos, node, "the game cannot remember a title with a comma");
        catalog.news.push_back(item);
    }
}

void ReadMails(const YAML::Node& file, Catalog& catalog) {
    AllowOnly({"versionGift", "scheduled"}, file);
    catalog.versionGift = ReadMail(file["versionGift"], catalog);
    for (const YAML::Node& node : file["scheduled"]) {
        AllowOnly({"id", "day", "every", "mail"}, node);
        catalog.mails.push_back({.id = Needed<std::string>(node, "id"),
                                 .day = Needed<int>(node, "day"),
                                 .every = Optional<int>(node, "every").value_or(0),
                                 .mail = ReadMail(node["mail"], catalog)});
    }
}

void ReadCodes(const YAML::Node& file, Catalog& catalog) {
    for (const auto& entry : file) {
        const YAML::Node& node = entry.second;
        AllowOnly({"firstDay", "lastDay", "stock", "mail"}, node);
        // The last day and the stock have no default, so that a code without such a limit can be
        // told from one whose limit is 0.
        catalog.codes[entry.first.as<std::string>()] = {.firstDay = Optional<int>(node, "firstDay").value_or(0),
                                                        .lastDay = Optional<int>(node, "lastDay"),
                                                        .stock = Optional<int>(node, "stock"),
                                                        .mail = ReadMail(node["mail"], catalog)};
    }
}

void ReadEvents(const YAML::Node& file, Catalog& catalog) {
    const Names kinds = {"limited", "monthly", "competition"};
    for (const YAML::Node& node : file) {
        AllowOnly({"name", "kind", "code", "every", "lasts", "shift"}, node);
        catalog.events.push_back({.name = Needed<std::string>(node, "name"),
                                  .kind = kinds[IndexIn(kinds, node["kind"])],
                                  .code = Needed<std::string>(node, "code"),
                                  .schedule = ReadSchedule(node)});
    }
}

void ReadDailyShop(const YAML::Node& file, Catalog& catalog) {
    AllowOnly({"gems", "scrolls", "equipment", "rarityWeights"}, file);
    const DailyShop shop{.gems = Needed<std::string>(file, "gems"),
                         .scrolls = Needed<Names>(file, "scrolls"),
                         .equipment = Needed<Names>(file, "equipment"),
                         .rarityWeights = Needed<std::vector<int>>(file, "rarityWeights")};
    // Needed only makes sure that the lists are there, so empty ones are refused here.
    Require(!shop.scrolls.empty() && !shop.equipment.empty(), file, "a list of products is empty");
    const int totalWeight = std::accumulate(shop.rarityWeights.begin(), shop.rarityWeights.end(), 0);
    // One weight for each of the rarities 1 to 3. Weights of 0, 0, 0 add up to nothing and are
    // refused, while 0, 0, 5 is accepted.
    Require(shop.rarityWeights.size() == 3 && totalWeight > 0, file, "rarityWeights needs three weights");
    catalog.dailyShop = shop;
}

void ReadDiscounts(const YAML::Node& file, Catalog& catalog) {
    for (const auto& entry : file) {
        AllowOnly({"percent", "every", "lasts", "shift"}, entry.second);
        // Each key of the file is a family, and its percentages are kept as text.
        catalog.discounts[entry.first.as<std::string>()] = {Needed<Names>(entry.second, "percent"),
                                                            ReadSchedule(entry.second)};
    }
}

}  // namespace

// When several competitions are open, the order in events.yaml decides. The pointer leads into
// this catalog's own list, so it holds only as long as the catalog lives and its events are not
// changed.
const Event* Catalog::RunningCompetition(UnixTime now) const {
    for (const Event& event : events) {
        if (event.kind == "competition" && event.schedule.IsOpen(now)) return &event;
    }
    return nullptr;
}

Catalog LoadCatalog(const std::filesystem::path& folder) {
    Catalog catalog{.pictures = ReadFolder(folder / "pictures"),
                    .pages = ReadFolder(folder / "pages"),
                    .pageFrame = ReadFile(folder / "page_frame.html")};
    // Covers both the parsing and the reader, so broken YAML and a wrong field are reported alike.
    // A file that cannot be read throws a plain runtime_error, which passes through with its own
    // message.
    const auto read = [&](const char* name, void (*reader)(const YAML::Node&, Catalog&)) {
        try {
            reader(YAML::Load(ReadFile(folder / name)), catalog);
        } catch (const YAML::Exception& error) {
            throw std::runtime_error((folder / name).string() + ":" + std::to_string(error.mark.line + 1) + ": " +
                                     error.msg);
        }
    };
    read("news.yaml", ReadNews);
    read("mails.yaml", ReadMails);
    read("codes.yaml", ReadCodes);
    read("events.yaml", ReadEvents);
    read("daily_shop.yaml", ReadDailyShop);
    read("discounts.yaml", ReadDiscounts);
    return catalog;
}

}  // namespace server
