// Shows DrawLists through an SDL renderer, and keeps its textures in step with the atlas pages.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sdl_handles.h"

class Presenter {
public:
    explicit Presenter(SDL_Window* window);

    // `area` is the play area, in the window's pixels from its top left.
    void Present(const DrawList& list, const Rect& area);
    Vec2 OutputSize() const;
    // For when the graphics device has lost them.
    void ForgetTextures() { textures.clear(); }

private:
    struct Texture {
        SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
        std::size_t areasCopied = 0;
    };

    SDL_Texture* TextureOf(const std::shared_ptr<const AtlasPage>& page);
    void Fill(const SDL_Rect* rect, Color color);

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<std::weak_ptr<const AtlasPage>, Texture, std::owner_less<>> textures;
    std::vector<Vec2> positions;  // in the window, y down
};
