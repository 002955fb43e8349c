// The two components on the picture of each character.
#pragma once

#include <string>

#include "engine/scene/object.h"

class Animator;

class CharacterDetail : public Component {
public:
    std::string characterName;
    Ref<Object> holdingParent;  // the hand

    const std::string& GetPlayerName() const { return characterName; }

    DESCRIBE(CharacterDetail, Component, FIELDS(characterName, holdingParent))
};

class PlayerAnimation : public Component {
public:
    Ref<Animator> animator;

    // "Idle", "Run", "LevelUp", "Win" or "Lose".
    void PlayAnimation(const std::string& state);

    DESCRIBE(PlayerAnimation, Component, ACTIONS(PlayAnimation))

private:
    void OnCreate() override;
};
