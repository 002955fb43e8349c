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
    for (const Sprite sprite : sprites) {
        DrawList::PrepareSprite(sprite, object->LocalToWorld(), object->LocalBounds(), {.mode = mode});
    }
}
