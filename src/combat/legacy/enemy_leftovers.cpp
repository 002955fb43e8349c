/*
 * Looks up a sprite by its type's name at start; at() throws if the name is missing.
 */
#include "combat/legacy/enemy_leftovers.h"

#include "engine/render/sprite_renderer.h"

REGISTER(ShieldUp)
REGISTER(PickableAtlas)

void PickableAtlas::OnStart() { object->Get<SpriteRenderer>()->sprite = spriteAtlas.at(NameOf(spriteType)); }
