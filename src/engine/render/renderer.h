// Draws the game as it now stands. Nothing is rasterised until one of these is called.
#pragma once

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
};
