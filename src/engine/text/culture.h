#pragma once

#include <string_view>

// How a region writes numbers and months. It is for what the player reads: saves and requests never depend on it.
struct Culture {
    std::string_view name;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
    std::string_view months;       // twelve names, separated by commas
    std::string_view shortMonths;  // likewise

    // "en-US", "de-DE", "fr-FR" or "id-ID". A locale such as "de_AT.UTF-8" gives its language's; all else is en-US.
    static const Culture& Named(std::string_view name);
    // en-US: "." and ",".
    static const Culture& Invariant();

    // The player's own; the invariant one until the application sets it.
    static const Culture& Device();
    static void SetDevice(std::string_view name);
    // The locale that the environment asks for, to be given to SetDevice.
    static std::string_view SystemLocale();
};
