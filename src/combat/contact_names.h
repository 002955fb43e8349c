// How the things of a run recognise each other when they touch.
#pragma once

#include <string_view>

namespace ContactName {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kPickableTag = "Pickable";
inline constexpr std::string_view kNet = "FishingNet";  // an object's name

}  // namespace ContactName
