/*
 * Runs timed interface components in small scenes and checks, after playing some seconds, whether
 * an object is still shown or how far it has moved.
 */
#include "support/engine_test.h"

namespace {

using UiEffects = EngineTest;

TEST_F(UiEffects, EachShowingLastsTheWholeDelay) {
    LoadScene("[{name: Toast, HideAfterDelay: {}}]");
    const Ref<Object> toast = FindObject("Toast");
    Play(2);
    toast->SetActive(false);
    toast->SetActive(true);
    // Four seconds in all, but two of this showing: a count carried over from the first would have
    // hidden it.
    Play(2);
    EXPECT_TRUE(toast->IsActive());
    Play(1.1f);
    EXPECT_FALSE(toast->IsActive());
}

TEST_F(UiEffects, AFloatingIconJumpsBackAndAHeightOfZeroStaysPut) {
    LoadScene(R"(
- {name: Up, rect: {size: 1}, IconScaler: {moveSpeed: 10, maxHeight: 10}}
- {name: Down, rect: {size: 1}, IconScaler: {moveSpeed: 10, maxHeight: -10}}
- {name: Still, rect: {size: 1}, IconScaler: {maxHeight: 0}}
)");
    // At 10 a second an icon covers 15, jumps back to 0 on reaching 10 and ends near 5.
    Play(1.5f);
    EXPECT_NEAR(FindObject("Up")->AnchoredPosition().y, 5, 0.5f);
    EXPECT_NEAR(FindObject("Down")->AnchoredPosition().y, -5, 0.5f);
    EXPECT_EQ(FindObject("Still")->AnchoredPosition().y, 0);
}

}  // namespace
