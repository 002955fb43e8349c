/*
 * Passes state names on to the animator of the same object, found once at creation, and ignores
 * them without one.
 */
#include "run/hero/character_detail.h"

#include "engine/motion/animator.h"

REGISTER(CharacterDetail)
REGISTER(PlayerAnimation)

void PlayerAnimation::OnCreate() { animator = object->Get<Animator>(); }

void PlayerAnimation::PlayAnimation(const std::string& state) {
    if (animator) animator->Play(state);
}
