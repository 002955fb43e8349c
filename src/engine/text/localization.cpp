/*
 * Looks texts up by id in YAML files that are loaded on first use and then kept in memory by
 * language. Text reads the current language from the preferences on each call, so SetLanguage
 * takes effect at the next lookup without any reloading.
 */
#include "engine/text/localization.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <map>

#include "engine/base/game_static.h"
#include "engine/data/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace {

using Texts = std::map<std::string, std::string>;

constexpr std::string_view kLanguageKey = "Language";

GameStatic<std::map<std::string, Texts>> languages;

Texts ReadTexts(std::string_view language) {
    const std::string file = fmt::format("text/{}.yaml", language);
    try {
        const YAML::Node root = YAML::Load(Files::ReadAsset(file).value_or(""));
        // An empty document has a null root, which would not convert to a map, so it counts as a
        // language without texts.
        return root.IsNull() ? Texts() : root.as<Texts>();
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0, editors from 1.
        throw AssetError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

const Texts& TextsOf(const std::string& language) {
    // ReadTexts runs before anything is inserted, so a file that fails to parse leaves no entry
    // and is read again next time. References into the map stay valid as other languages are
    // added.
    if (!languages->contains(language)) languages->emplace(language, ReadTexts(language));
    return languages->at(language);
}

}  // namespace

std::string Localization::Text(std::string_view id) {
    for (const std::string& language : {Language(), std::string(kDefaultLanguage)}) {
        const Texts& texts = TextsOf(language);
        if (const auto found = texts.find(std::string(id)); found != texts.end()) return found->second;
    }
    return std::string(id);
}

std::string Localization::Language() { return Prefs::GetString(kLanguageKey, kDefaultLanguage); }

void Localization::SetLanguage(std::string_view language) { Prefs::SetString(kLanguageKey, language); }
