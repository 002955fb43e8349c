// The draws of chests and pots, whose thresholds themselves belong to no band.
#pragma once

#include <optional>
#include <span>

// The index of the first of some rising thresholds that the draw is below; none when it is on one, or above them all.
inline std::optional<int> BandOfDraw(int draw, std::span<const int> thresholds) {
    for (int band = 0; band < static_cast<int>(thresholds.size()); ++band) {
        if (draw == thresholds[band]) break;
        if (draw < thresholds[band]) return band;
    }
    return std::nullopt;
}
