#include "engine/base/game_static.h"

#include <vector>

namespace {

// Made at first use, so that static objects in other files can enlist whatever the order of their
// construction.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void GameStatics::Enlist(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void GameStatics::ResetAll() {
    // Walks a copy, so a reset may itself enlist another.
    for (const auto& reset : std::vector(Resets())) reset();
}
