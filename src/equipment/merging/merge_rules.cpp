/*
 * Holds the merge ladder: an item below legendary goes up one rarity, a legendary one first climbs
 * from rating 0 to 2, and only then reaches the top rarity. MaterialsNeeded, Accepts and Upgraded
 * each answer for the same step of that ladder, and the text functions describe it, so a change to
 * one step has to be made in all of them. The functions keep no state and change none of the items
 * they are given.
 */
#include "equipment/merging/merge_rules.h"

#include <fmt/core.h>

#include <array>

#include "core/global_enum.h"

namespace MergeRules {

namespace {

constexpr int kLegendary = EquipmentPlayer::kLegendaryRarity, kMaster = EquipmentPlayer::kTopRarity;
constexpr int kTopRating = 2;
constexpr size_t kTriple = 3;
constexpr std::array kRarityColors{"F9F9F9", "D4FB78", "2E9FDF", "C32EEE", "D03256"};

bool GainsRating(const EquipmentPlayer& item) { return item.eqRarity == kLegendary && item.eqRating < kTopRating; }

bool IsAlike(const EquipmentPlayer& a, const EquipmentPlayer& b) {
    return a.eqId == b.eqId && a.eqRarity == b.eqRarity;
}

bool IsReadyForMaster(const EquipmentPlayer& item) {
    // The level asked for is the legendary cap, 20 * 4 = 80.
    return item.eqRating >= kTopRating && item.eqLevel >= EquipmentPlayer::MaxLevel(kLegendary);
}

std::string Colored(int rarity, const std::string& text) {
    // Rarity 1 is entry 0; a rarity outside 1 to 5 makes at() throw.
    return fmt::format("<color=#{}>{}</color>", kRarityColors.at(rarity - 1), text);
}

std::string RarityStepText(int rarity) {
    const int next = rarity + 1;
    return fmt::format("{} > {}\nMax Level: {} > {}", Colored(rarity, RarityName(rarity)),
                       Colored(next, RarityName(next) + (next == kLegendary ? " 0" : "")),
                       EquipmentPlayer::MaxLevel(rarity), EquipmentPlayer::MaxLevel(next));
}

}  // namespace

int MaterialsNeeded(const EquipmentPlayer& item) {
    if (item.eqRarity >= kMaster) return 0;
    // The condition groups as (below legendary or rating 1) ? 2 : 1. A legendary item thus needs 1
    // at rating 0, 2 at rating 1 and 1 at rating 2.
    return item.eqRarity < kLegendary || item.eqRating == 1 ? 2 : 1;
}

bool Accepts(const EquipmentPlayer& item, const EquipmentPlayer& material) {
    if (item.eqRarity >= kMaster) return false;
    if (item.eqRarity < kLegendary) return IsAlike(item, material);
    // While it gains ratings, an item takes any unrated legendary one, whatever its id.
    if (GainsRating(item)) return material.eqRarity == kLegendary && material.eqRating <= 0;
    return IsAlike(item, material) && IsReadyForMaster(item) && IsReadyForMaster(material);
}

// Works on a copy and leaves the level alone; callers raise it to the best of the merged items.
// There is no check for the top rarity here, so callers rule that out first.
EquipmentPlayer Upgraded(EquipmentPlayer item) {
    if (GainsRating(item)) {
        ++item.eqRating;
    } else {
        ++item.eqRarity;
        // The rating counts only within legendary: legendary 2 becomes the top rarity at rating 0.
        item.eqRating = 0;
    }
    return item;
}

std::vector<Shared<EquipmentPlayer>> FirstTriple(const std::vector<Shared<EquipmentPlayer>>& items) {
    for (auto first = items.begin(); first != items.end(); ++first) {
        // Legendary items are skipped, as their merges follow ratings and may take different ids.
        if ((*first)->eqRarity >= kLegendary) continue;
        std::vector<Shared<EquipmentPlayer>> group;
        // Starts at the first item itself, so it leads the group and the rest follow in list
        // order.
        for (auto other = first; other != items.end(); ++other) {
            if (IsAlike(**first, **other)) group.push_back(*other);
            if (group.size() == kTriple) return group;
        }
    }
    return {};
}

std::string RarityName(int rarity) { return NameOf(static_cast<GlobalEnum::GachaRarity>(rarity)); }

std::string MaterialText(const EquipmentPlayer& item) {
    if (item.eqRarity >= kMaster) return "Max Upgraded";
    if (item.eqRarity < kLegendary) return "Materials: 2 same equipments with same rarity";
    if (item.eqRating == 0) return "Material: 1 any <color=#B946FF>Legendary</color> equipment with 0 rating";
    if (item.eqRating == 1) return "Materials: 2 any <color=#B946FF>Legendary</color> equipment with 0 rating";
    // The 80 is written out and has to agree with MaxLevel(kLegendary).
    return "Material: 1 same Level 80 equipments with same rarity and rating";
}

std::string ResultText(const EquipmentPlayer& item) {
    if (item.eqRarity == kMaster) return "The equipment is fully upgraded";
    const bool oddRating = item.eqRarity == kLegendary && (item.eqRating < 0 || item.eqRating > kTopRating);
    // Turns odd values away before RarityStepText, which looks up colors for this rarity and the
    // next and would throw. What gets there is rarity 1 to 3, or legendary at rating 2.
    if (item.eqRarity < 1 || item.eqRarity > kMaster || oddRating) return "Invalid rarity or rating";
    if (GainsRating(item)) return fmt::format("Legendary {} > Legendary {}", item.eqRating, item.eqRating + 1);
    return RarityStepText(item.eqRarity);
}

}  // namespace MergeRules
