#pragma once

#include <string>
#include <string_view>

// Texts by id in the player's language. A language is a file assets/text/<language>.yaml of "id: text" lines.
class Localization {
public:
    static constexpr std::string_view kDefaultLanguage = "english";

    // A text missing from the current language is taken from the default one; failing that, the id itself shows.
    static std::string Text(std::string_view id);

    // The choice is kept in the preferences.
    static std::string Language();
    static void SetLanguage(std::string_view language);
};
