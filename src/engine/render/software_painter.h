// Paints a DrawList as a graphics card does. SDL's own software renderer does not filter, and would look jagged.
#pragma once

#include "engine/render/bitmap.h"

class DrawList;

Bitmap PaintInSoftware(const DrawList& list, int width, int height);
