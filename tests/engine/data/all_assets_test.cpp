/*
 * Reports every problem that Assets::CheckAll finds as its own failure.
 */
#include "engine/data/assets.h"
#include "support/engine_test.h"

using AllAssets = EngineTest;

TEST_F(AllAssets, Load) {
    for (const std::string& problem : Assets::CheckAll()) ADD_FAILURE() << problem;
}
