/*
 * Switches the circle's sprite on and off and passes a range to its collider, looking both
 * components up at each call.
 */
#include "run/hero/legacy/attack_range_indicator.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

REGISTER(AttackRangeIndicator)

void AttackRangeIndicator::ShowIndicator() { object->Get<SpriteRenderer>()->SetEnabled(true); }
void AttackRangeIndicator::HideIndicator() { object->Get<SpriteRenderer>()->SetEnabled(false); }
void AttackRangeIndicator::SetAttackRange(float range) { object->Get<CircleCollider>()->SetRadius(range); }
