// Draws the game as it now stands. Nothing is rasterised until one of these is called.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

class Object;

class Renderer {
public:
    // The world as the main camera sees it, then the overlays. Valid until the next call.
    static const DrawList& BuildFrame();

    // What the window would show, painted without one. Scenes held back until their pictures are ready show in it.
    static Bitmap TakePicture();
    // Whether the frame being built draws this top object of a scene, and what is under it: not while its scene is
    // held back (Scenes::IsShown). Between frames, whether a frame would. The canvases' walk asks it.
    static bool Draws(const Object& top);
    static void SavePicture(const std::string& pngPath) { TakePicture().SavePng(pngPath); }
    // Of what the objects that `isOwn` picks draw, the share that shows in that picture (see ShareShown in
    // software_painter.h); none when they draw nothing.
    static std::optional<float> ShareShown(const std::function<bool(const Object&)>& isOwn);
};
