#include "equipment/characters/character_info.h"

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
