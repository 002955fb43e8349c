/*
 * Keeps the banner in step with the player's record. OnCreate subscribes to the Actions that
 * announce a change, and OnStart fills the banner from PlayerInfo once. The pictures come with the
 * call, but the animation is looked up through the ids the record has in use, so the record must
 * already hold a new avatar or frame when ChangeAvatar or ChangeFrame is raised.
 */
#include "menu/profile/profile_banner.h"

#include "core/actions.h"
#include "core/record/player_info.h"
#include "engine/motion/animator.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/profile/avatar_and_frame_data.h"

REGISTER(ProfileBanner)

namespace {

// Nine characters and the three dots make twelve, so a shortened name is as long as the longest
// one shown whole.
constexpr int kLongestNickname = 12, kShortenedNickname = 9;

// The first of the ids is the one in use. Empty for an unknown id.
Shared<AvatarAndFrameData> InUse(const std::string& ids, const PlayerInfo::AvatarFrameDictionary& table) {
    const auto found = table.find(Split(ids).front());
    return found == table.end() ? nullptr : found->second;
}

Shared<AvatarAndFrameData> AvatarInUse() {
    return InUse(PlayerInfo::instance->Avatar(), PlayerInfo::instance->avatarDict);
}

Shared<AvatarAndFrameData> FrameInUse() {
    return InUse(PlayerInfo::instance->Frame(), PlayerInfo::instance->frameDict);
}

// A look that is unknown or has no animation switches the animator off, which leaves the still
// picture.
void Animate(Animator& animator, const Shared<AvatarAndFrameData>& look) {
    animator.animations = look ? look->anim : nullptr;
    animator.SetEnabled(animator.animations != nullptr);
}

}  // namespace

void ProfileBanner::OnCreate() {
    Actions::ChangeAvatar.Add(this, &ProfileBanner::SetAvatar);
    Actions::ChangeFrame.Add(this, &ProfileBanner::SetFrame);
    Actions::ChangeNickname.Add(this, &ProfileBanner::SetNickname);
    Actions::ChangeAccountLevel.Add(this, &ProfileBanner::SetLevelProfile);
}

void ProfileBanner::OnStart() {
    // An id without an entry in the table leaves the picture the scene came with.
    if (const auto avatar = AvatarInUse()) SetAvatar(avatar->icon);
    if (const auto frame = FrameInUse()) SetFrame(frame->icon);
    SetNickname(PlayerInfo::instance->Nickname());
    SetLevelProfile();
}

void ProfileBanner::SetAvatar(Sprite sprite) {
    profileAvatar->sprite = sprite;
    CheckAvatarAnimated();
}

void ProfileBanner::SetFrame(Sprite sprite) {
    profileFrame->sprite = sprite;
    CheckFrameAnimated();
}

void ProfileBanner::CheckAvatarAnimated() { Animate(*animatorAvatar, AvatarInUse()); }

void ProfileBanner::CheckFrameAnimated() { Animate(*animatorFrame, FrameInUse()); }

void ProfileBanner::SetNickname(const std::string& text) { profileNickname->SetText(ShortText(text)); }

void ProfileBanner::SetLevelProfile() {
    const int level = PlayerInfo::instance->GetAccountLevel();
    SetLevel(level);
    SetLevelBar(PlayerInfo::instance->GetCurrentExp(), PlayerInfo::ExpToPass(level));
}

void ProfileBanner::SetLevel(int level) { accountLevel->SetText(level); }

// The fill is a fraction: 50 of 200 points gives 0.25.
void ProfileBanner::SetLevelBar(float currentExp, float maxLevelExp) { expBar->fillAmount = currentExp / maxLevelExp; }

std::string ProfileBanner::ShortText(const std::string& text) {
    // Lengths are counted in characters, not bytes, so a cut cannot split a multi-byte letter.
    return Utf8Length(text) > kLongestNickname ? Utf8Prefix(text, kShortenedNickname) + "..." : text;
}
