// Counts the kills and coins up on the result screen.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class Label;

class NumberCounter : public Component {
public:
    static constexpr int kKills = 0, kCoins = 1;

    Ref<Label> killCounterText, coinCounterText;

    // Coins are also counted on the coin card, if there is one.
    void StartToCount(int killOrCoin, float start, float end, float duration);

    DESCRIBE(NumberCounter, Component, FIELDS(killCounterText, coinCounterText))

private:
    Routine Count(std::vector<Ref<Label>> labels, float start, float end, float duration);
};
