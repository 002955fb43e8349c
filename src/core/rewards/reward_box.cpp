/*
 * Fills one reward's box and works out the text and frame number that such a box can show.
 * SetRewardBox shows the text as it is given, so a caller formats the amount first.
 */
#include "core/rewards/reward_box.h"

#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(RewardBox)

void RewardBox::SetRewardBox(Sprite icon, Sprite frame, std::string amount) {
    rewardIcon->sprite = icon;
    rewardFrame->sprite = frame;
    rewardAmount->SetText(std::move(amount));
}

std::string RewardAmountText(int number) {
    if (number < 1'000) return ToText(number);
    if (number < 100'000) return GroupWithSpaces(number);
    // Dividing by a double keeps the fraction: 250'000 becomes 250.00K.
    if (number < 1'000'000) return FormatNumber(number / 1e3, "F2") + "K";
    return FormatNumber(number / 1e6, "F2") + "M";
}

int RewardFrameIndex(GlobalEnum::RewardTypes type) {
    using enum GlobalEnum::RewardTypes;
    if (type == DIAMOND || type == GOLDKEY || type == ESSENCE || type == REVIVALTOKEN) return 4;
    if (type == COIN || type == SILVERKEY || type == ENERGY) return 3;
    return 2;
}

Sprite SpriteOrFirst(const std::vector<Sprite>& sprites, int index) {
    // An empty list has no first entry either, so at() throws std::out_of_range for it.
    return sprites.at(index >= 0 && index < std::ssize(sprites) ? index : 0);
}
