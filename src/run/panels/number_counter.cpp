/*
 * Counts a number up or down on one or two labels, writing the rounded value each frame and
 * playing the pickup sound with it. StartToCount picks the labels and hands them to a routine that
 * owns the list while it runs.
 */
#include "run/panels/number_counter.h"

#include "core/audio/audio_manager.h"
#include "core/rewards/reward_object.h"
#include "engine/base/clock.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"

REGISTER(NumberCounter)

void NumberCounter::StartToCount(int killOrCoin, float start, float end, float duration) {
    std::vector<Ref<Label>> labels{killOrCoin == kCoins ? coinCounterText : killCounterText};
    const std::vector<Ref<RewardObject>> cards = FindAll<RewardObject>();
    const auto coinCard = std::ranges::find(cards, RewardType::Coins, [](auto card) { return card->rewardType; });
    if (killOrCoin == kCoins && coinCard != cards.end()) labels.push_back((*coinCard)->amountText);
    Start(Count(std::move(labels), start, end, duration));
}

Routine NumberCounter::Count(std::vector<Ref<Label>> labels, float start, float end, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        PlayEffect("PickCoin");
        // Counting from 0 to 250 over 2 s, the labels read 125 after 1 s.
        for (const Ref<Label> label : labels)
            label->SetText(GroupWithSpaces(RoundToInt(Lerp(start, end, elapsed / duration))));
        co_await NextFrame();
    }
    // The loop ends without having shown the exact end value, so it is written here. A duration of
    // 0 comes straight to this line.
    for (const Ref<Label> label : labels) label->SetText(GroupWithSpaces(RoundToInt(end)));
}
