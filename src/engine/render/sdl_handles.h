// Owning pointers to SDL's objects. For the .cpp files of this folder only.
#pragma once

#include <SDL.h>

#include <memory>

template <class T, void (*release)(T*)>
using SdlHandle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
