#include "engine/ui/pointing_hand.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace {

using PointingHands = UiTest;

bool Drawn(const Ref<Object>& hand) { return hand->Get<Image>()->IsRunning(); }

TEST_F(PointingHands, OnlyTheOneShownLastIsDrawn) {
    Show(
        "{name: A, rect: {size: 50}, Image: {}, PointingHand: {}},"
        "{name: B, rect: {size: 50}, Image: {}, PointingHand: {}},"
        "{name: C, active: false, rect: {size: 50}, Image: {}, PointingHand: {}},"
        "{name: Flat, scale: 0, children: [{name: D, rect: {size: 50}, Image: {}, PointingHand: {}}]},"
        "{name: G, active: false, rect: {size: 50}, Image: {}, PointingHand: {}},"
        "{name: H, active: false, rect: {size: 50}, Image: {}, PointingHand: {}}");
    const Ref<Object> a = FindObject("A"), b = FindObject("B"), c = FindObject("Canvas")->FindChild("C");
    const Ref<Object> flat = FindObject("Flat"), d = FindObject("D");
    // Shown together: the first of them; one scaled flat is not shown at all.
    EXPECT_TRUE(Drawn(a));
    EXPECT_FALSE(Drawn(b));
    EXPECT_FALSE(Drawn(d));

    c->SetActive(true);
    PlayFrames();
    EXPECT_TRUE(Drawn(c));
    EXPECT_FALSE(Drawn(a));
    flat->SetScale(1);
    PlayFrames();
    EXPECT_TRUE(Drawn(d));
    EXPECT_FALSE(Drawn(c));

    // As each goes, the one shown before it comes back.
    flat->SetScale(0);
    PlayFrames();
    EXPECT_TRUE(Drawn(c));
    c->SetActive(false);
    a->Destroy();
    PlayFrames();
    EXPECT_TRUE(Drawn(b));
    EXPECT_TRUE(c->Get<Image>()->IsEnabled());  // its own again, for when it shows

    // Of two shown together, the one that comes first, whichever was shown first.
    const Ref<Object> canvas = FindObject("Canvas");
    const Ref<Object> g = canvas->FindChild("G"), h = canvas->FindChild("H");
    h->SetActive(true);
    g->SetActive(true);
    PlayFrames();
    EXPECT_TRUE(Drawn(g));
    EXPECT_FALSE(Drawn(h));
}

}  // namespace
