/*
 * Fetches one JSON file when the component is created and keeps a list of percentages and an end
 * time for each offer family. OnCreate starts the request; a good reply goes through
 * ConvertJsonData and a failed one through ResetData, so until the reply arrives the fields hold
 * their empty defaults and IsLive is false for them. The static helpers use none of that state:
 * they work on the list, price text or percentage that the caller passes in.
 */
#include "shop/discount/discount_manager.h"

#include <fmt/core.h>

#include "core/net/config.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"

REGISTER(DiscountManager)

namespace {

constexpr const char* kDiscountPath = "discount/4.json";
constexpr float kTimeout = 3;  // seconds

struct PriceParts {
    std::string currency;
    double value = 0;
};

// "$4.99" and "Rp 80.000,00": the currency before the number, and the number as the first culture that reads it does.
PriceParts ExtractNumericValue(const std::string& price) {
    static const Regex pattern(R"(^([^\d]*)([\d,.\s]+))");
    const std::optional<RegexMatch> match = pattern.Match(price);
    // A text that does not match and a number that no culture reads end alike: an empty currency
    // and 0.
    if (!match) return {};
    for (const char* culture : {"en-US", "de-DE", "fr-FR", "id-ID"}) {
        if (const std::optional<double> value = TryParseNumber(match->groups.at(2), Culture::Named(culture))) {
            return {Trim(match->groups.at(1)), *value};
        }
    }
    return {};
}

}  // namespace

void DiscountManager::OnCreate() {
    Singleton::OnCreate();
    // The base call can leave this object destroyed; no request is started for it then.
    if (object->IsDestroyed()) return;
    Start(GetDiscountBonusData());
}

bool DiscountManager::IsLive(const std::vector<float>& bonuses, double endTime) {
    // An end time of 0 means no campaign, and the end second itself no longer counts as live.
    return !bonuses.empty() && endTime > 0 && static_cast<double>(DateTime::UtcNow().UtcToUnix()) < endTime;
}

Routine DiscountManager::GetDiscountBonusData() {
    const WebReply reply = co_await Http::Get({.url = Config::BACKADMIN() + kDiscountPath, .timeout = kTimeout});
    if (!reply.Ok()) {
        Log::Info("Load discount data failed. Reset list and end time");
        Log::Info("Error: " + reply.error);
        // Empty lists and zero end times make IsLive false for each family, so a failed load shows
        // no discount.
        ResetData();
        co_return;
    }
    Log::Info("Load discount data success: " + reply.text);
    ConvertJsonData(reply.text);
}

// A family that the file lacks has no discount.
void DiscountManager::ConvertJsonData(const std::string& text) {
    const Json file = Json::Parse(text);
    const auto read = [&](const char* key, std::vector<float>& bonuses, double& endTime) {
        // Only the first campaign of a family is read; later entries in its array are ignored.
        const Json& first = file[key][0];
        bonuses = ConvertStringToFloatList(first["dsc"].AsString());
        endTime = first["prd"].AsDouble();
    };
    read("dmd", diamondBonuses, diamondBonusEndTime);
    read("chp", chapterPackBonuses, chapterPackBonusEndTime);
    read("mth", monthlySubBonuses, monthlySubBonusEndTime);
    read("gfn", growthFundBonuses, growthFundBonusEndTime);
    read("pgb", piggyBankBonuses, piggyBankBonusEndTime);
    read("bnd", bundleBonuses, bundleBonusEndTime);
}

// A piece that is no number is dropped, so those after it move up.
std::vector<float> DiscountManager::ConvertStringToFloatList(const std::string& text) {
    std::vector<float> percentages;
    for (const std::string& piece : Split(text, ',')) {
        // "10,x,30" gives {10, 30}, so the offer at index 1 gets 30.
        if (const std::optional<double> value = TryParseNumber(piece, Culture::Device())) {
            percentages.push_back(static_cast<float>(*value));
        }
    }
    return percentages;
}

void DiscountManager::ResetData() {
    for (std::vector<float>* bonuses : {&diamondBonuses, &chapterPackBonuses, &monthlySubBonuses, &growthFundBonuses,
                                        &piggyBankBonuses, &bundleBonuses}) {
        bonuses->clear();
    }
    diamondBonusEndTime = chapterPackBonusEndTime = monthlySubBonusEndTime = 0;
    growthFundBonusEndTime = piggyBankBonusEndTime = bundleBonusEndTime = 0;
}

// A percentage of 100 or more has no price before it; the price is then shown as it is.
std::string DiscountManager::GetLocalizedActualPrice(const std::string& localizedPrice, int percent) {
    if (percent == 0 || percent >= 100) return localizedPrice;
    const PriceParts parts = ExtractNumericValue(localizedPrice);
    // The store's price is what remains after the discount, so it is divided, not multiplied: 4.99
    // at 20 is 4.99 / 0.8 = 6.2375, written with two decimals. Dividing by 100.0 keeps the
    // fraction that an integer division would lose.
    const double price = parts.value / (1 - percent / 100.0);
    return parts.currency + FormatNumber(price, "N2");
}

std::string DiscountManager::PercentText(float percent) { return FormatNumber(percent, "G") + "%"; }
