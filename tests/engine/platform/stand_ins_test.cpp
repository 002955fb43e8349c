/*
 * Drives rewarded videos and store purchases through the buttons they put on screen, and records
 * what their callbacks report. Requests are made on behalf of an owner object, and the answers
 * land in videos and bought in the order they arrive.
 */
#include <gmock/gmock.h>

#include "engine/platform/ads.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "support/engine_test.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class StandInTest : public EngineTest {
protected:
    // Frames run first so that the button can appear, and afterwards so that the click can take
    // effect. The click goes to a Button on the object found or above it.
    void Press(std::string_view name) {
        PlayFrames(2);
        const TapTarget target = UiProbe::Find(name);
        ASSERT_TRUE(target.IsReachable()) << target.problem;
        target.object->GetInParents<Button>()->Click();
        PlayFrames(3);
    }
    void ShowVideo() {
        Ads::ShowRewarded(owner, [this](bool watched) { videos.push_back(watched); });
    }
    void Buy(const std::string& code) {
        Store::SetCatalog({{{"gems", {"80 Gems", "$0.99"}}, {"bundle", {"Bundle", "$4.99", true}}}});
        Store::Buy(code, owner, [this, code] { bought.push_back(code); });
    }

    Ref<Object> owner = Object::Create("Owner");
    std::vector<bool> videos;
    std::vector<std::string> bought;
};

TEST_F(StandInTest, OnlyAVideoWatchedToItsEndRewards) {
    // Asked before Initialize, a video gives false; closed early, it gives false again. Of the two
    // asked for back to back, one gives false and the other plays out and gives true.
    ShowVideo();
    PlayFrames(2);
    Ads::Initialize();
    ShowVideo();
    Press("CloseAd");
    ShowVideo();
    ShowVideo();
    Play(Ads::kLength + 0.2f);

    EXPECT_THAT(videos, ElementsAre(false, false, false, true));
    EXPECT_FALSE(Scenes::IsLoaded(Ads::kScene));
    EXPECT_TRUE(Ads::IsRewardedAvailable());
}

TEST_F(StandInTest, AnOwnerThatIsGoneGetsNoCallAndBuysNothing) {
    Ads::Initialize();
    ShowVideo();
    Buy("bundle");
    // Both requests are still open here, so the video ends and the sale is confirmed with no owner
    // left to tell.
    owner->Destroy();
    Play(Ads::kLength + 0.2f);
    Press("Buy");

    EXPECT_TRUE(videos.empty());
    EXPECT_TRUE(bought.empty());
    EXPECT_FALSE(Store::Owns("bundle"));
    EXPECT_FALSE(Ads::IsShowing());
}

TEST_F(StandInTest, TheStoreSellsOnConfirmationAndRemembersWhatIsBoughtOnce) {
    Buy("gems");
    PlayFrames(2);
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("$0.99"));
    Press("Cancel");
    for (const char* code : {"gems", "bundle"}) {
        Buy(code);
        Buy(code);
        Press("Buy");
    }
    EXPECT_THAT(bought, ElementsAre("gems", "bundle"));
    EXPECT_ANY_THROW(Buy("unknown"));

    // The bundle, whose catalog entry carries the extra true, outlasts the restart, so buying it
    // again asks nothing.
    Restart();
    EXPECT_FALSE(Store::Owns("gems"));
    Buy("bundle");
    EXPECT_FALSE(Store::IsAsking());
}

}  // namespace
