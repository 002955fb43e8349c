// Draws the game as it now stands. Nothing is rasterised until one of these is called.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

class Renderer {
public:
    // The world as the main camera sees it, then the overlays. Valid until the next call.
    static const DrawList& BuildFrame();

    // What the window would show, painted without one.
    static Bitmap TakePicture();
    static void SavePicture(const std::string& pngPath) { TakePicture().SavePng(pngPath); }
    // Of what the objects that `isOwn` picks draw, the share that shows in that picture (see ShareShown in
    // software_painter.h); none when they draw nothing.
    static std::optional<float> ShareShown(const std::function<bool(const Object&)>& isOwn);
};
