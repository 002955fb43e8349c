/*
 * Turns one marker to the hero's movement angle each frame, and shows, hides or resizes the other
 * through components looked up at each call.
 */
#include "run/hero/hero_markers.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "run/hero/player_movement.h"

REGISTER(RotatingObjectBasedOnPlayerRotation)
REGISTER(AttackRangeIndicator)

void RotatingObjectBasedOnPlayerRotation::OnFrame() { object->SetRotation(playerMove->movementVector.Angle()); }

void AttackRangeIndicator::ShowIndicator() { object->Get<SpriteRenderer>()->SetEnabled(true); }
void AttackRangeIndicator::HideIndicator() { object->Get<SpriteRenderer>()->SetEnabled(false); }
// Only the collider changes here; the sprite is not resized.
void AttackRangeIndicator::SetAttackRange(float range) { object->Get<CircleCollider>()->radius = range; }
