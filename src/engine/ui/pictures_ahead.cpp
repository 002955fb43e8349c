/*
 * Once Atlas::SettledFrames() reaches ten, asks for each sprite a single time at this object's
 * present transform and bounds; with `keep`, the keys that come back are held and released in
 * OnDestroy.
 */
#include "engine/ui/pictures_ahead.h"

#include "engine/render/atlas.h"
#include "engine/scene/object.h"

REGISTER(PicturesAhead)

namespace {

constexpr int kSettledFrames = 10;

}  // namespace

void PicturesAhead::OnFrame() {
    if (asked || Atlas::SettledFrames() < kSettledFrames) return;
    asked = true;
    const SpriteStyle style{.mode = mode, .snap = !moving};
    for (const Sprite sprite : sprites) {
        const auto key = DrawList::PrepareSprite(sprite, object->LocalToWorld(), object->LocalBounds(), style, keep);
        if (key && keep) held.push_back(*key);
    }
}

void PicturesAhead::OnDestroy() {
    for (const AtlasKey& key : held) Atlas::Release(key);
    held.clear();
}
