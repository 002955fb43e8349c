// Effects that are rasterised as variants of a picture, since there are no shaders.
#pragma once

#include "engine/render/bitmap.h"

// Eaten away in blotches with a glowing rim. `amount` runs from 1, whole, to 0, gone.
void Dissolve(Bitmap& bitmap, float amount);
void Whiten(Bitmap& bitmap);
