/*
 * Turns a reward kind into its picture by using the enum's number as an index, so the names below
 * must stay in the order of GlobalEnum::RewardTypes.
 */
#include "core/rewards/reward_items.h"

#include <array>

Sprite RewardIconOf(GlobalEnum::RewardTypes type) {
    static constexpr std::array kPictures = {
        "coin",          "diamond",     "silver_key", "gold_key",   "armor_scroll", "accessories_scroll",
        "weapon_scroll", "essence",     "energy",     "all_scroll", "equipment",    "subscribe",
        "revival_token", "account_exp", "skill_gem",  "costume",    "frame"};
    // A negative value would wrap to a huge index, so the one upper bound covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return Sprite::FromText(std::string("rewards/") + kPictures.at(index < kPictures.size() ? index : 0));
}
