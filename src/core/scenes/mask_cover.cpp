/*
 * Each late frame copies the mask's scaled size to its object and sets the emblem's alpha from the
 * same scale.
 */
#include "core/scenes/mask_cover.h"

#include "engine/render/tinted.h"

REGISTER(MaskCover)

namespace {

constexpr float kEmblemHiddenFrom = 4;  // the mask's scale

}  // namespace

void MaskCover::OnLateFrame() {
    const float scale = mask->Scale().x;
    object->SetSize(mask->Size() * scale);
    // The range runs backwards: scale 4 gives alpha 0, scale 1 gives 0.75 and scale 0 gives 1.
    if (emblem) emblem->SetAlpha(InverseLerp(kEmblemHiddenFrom, 0, scale));
}
