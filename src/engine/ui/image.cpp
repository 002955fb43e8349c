/*
 * Gathers the fields that shape an image's picture into one SpriteStyle for the draw list,
 * settling Auto on the way.
 */
#include "engine/ui/image.h"

REGISTER(Image)

namespace {

SpriteMode ModeOf(const Image& image) {
    switch (image.mode) {
        case Image::Mode::Stretch: return SpriteMode::Stretch;
        case Image::Mode::Fit: return SpriteMode::Fit;
        case Image::Mode::Cover: return SpriteMode::Cover;
        case Image::Mode::Tiled: return SpriteMode::Tiled;
        case Image::Mode::Auto: break;
    }
    // Only Auto gets here. Without a sprite there are no proportions to keep, so the colour fills
    // the whole rectangle.
    return !image.sprite || image.sprite.IsSliced() ? SpriteMode::Stretch : SpriteMode::Fit;
}

}  // namespace

SpriteStyle Image::Style() const {
    return {.mode = ModeOf(*this),
            .unitSize = unitSize,
            .tileOffset = tileOffset,
            .fill = fillAmount,
            .fillFrom = fillFrom};
}
