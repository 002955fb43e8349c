// Paints a DrawList as a graphics card does. SDL's own software renderer does not filter, and would look jagged.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/bitmap.h"

class DrawList;
class Object;

Bitmap PaintInSoftware(const DrawList& list, int width, int height);
// Of what the objects that `isOwn` picks drew, the share that shows in the painted picture, from 0 to 1: a pixel that
// something opaque drawn later covers counts as hidden, one under something translucent as partly so. Needs a list
// that tracked its owners; none when they drew nothing.
std::optional<float> ShareShown(const DrawList& list, int width, int height,
                                const std::function<bool(const Object&)>& isOwn);
