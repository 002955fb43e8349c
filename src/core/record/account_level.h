// The account's level, and the experience gathered within it.
#pragma once

#include <string>
#include <string_view>

struct AccountLevel {
    int level = 1;
    float exp = 0;

    // Reads "7,35.5". A part that is missing or no number counts as a new account's.
    static AccountLevel Parse(std::string_view text);
    static float ExpToPass(int level);

    std::string Text() const;
    // May pass several levels. Anything but a positive amount changes nothing.
    void Add(float gained);
};
