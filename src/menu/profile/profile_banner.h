// The main menu's strip with the player's avatar, nickname, account level and experience.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Image;
class Label;

class ProfileBanner : public Component {
public:
    Ref<Image> profileFrame, profileAvatar;
    Ref<Label> profileNickname, accountLevel;
    Ref<Image> expBar;
    Ref<Animator> animatorAvatar, animatorFrame;

    // These two show the picture, with the animation of whatever the record has in use.
    void SetAvatar(Sprite sprite);
    void SetFrame(Sprite sprite);
    void SetNickname(const std::string& text);
    void SetLevelProfile();
    void SetLevel(int level);
    void SetLevelBar(float currentExp, float maxLevelExp);
    // At most 12 characters.
    static std::string ShortText(const std::string& text);

    DESCRIBE(ProfileBanner, Component,
             FIELDS(profileFrame, profileAvatar, profileNickname, accountLevel, expBar, animatorAvatar, animatorFrame))

private:
    void OnCreate() override;
    void OnStart() override;
    void CheckAvatarAnimated();
    void CheckFrameAnimated();
};
