/*
 * Resolves costume ids: WornCostume takes the id saved under a preference key and searches the
 * character's own list through FindCostume, while CharacterOfCostume goes from an id back to a
 * character index.
 */
#include "equipment/characters/character_info.h"

#include <array>

#include "engine/storage/prefs.h"

Shared<CostumeInfo> CharacterInfo::FindCostume(std::string_view costumeId) const {
    for (const auto& costume : characterCostumes) {
        if (costume->costumeId == costumeId) return costume;
    }
    return {};
}

Shared<CostumeInfo> CharacterInfo::WornCostume(std::string_view saveKey) const {
    return Prefs::HasKey(saveKey) ? FindCostume(Prefs::GetString(saveKey)) : characterCostumes.at(0);
}

std::vector<std::string> CostumeSaveKeys() {
    return {"costume_pavo", "costume_vesk", "costume_duna", "costume_orrell", "costume_bramwick", "costume_vorgan"};
}

int CharacterOfCostume(std::string_view costumeId) {
    // In the same character order as CostumeSaveKeys: "DN00" gives 2. An id shorter than two
    // letters matches nothing and gives 0.
    constexpr std::array<std::string_view, 6> kPrefixes{"PV", "VS", "DN", "OL", "BW", "VG"};
    const std::string_view prefix = costumeId.substr(0, 2);
    for (std::size_t i = 0; i < kPrefixes.size(); ++i) {
        if (prefix == kPrefixes[i]) return static_cast<int>(i);
    }
    return 0;
}
