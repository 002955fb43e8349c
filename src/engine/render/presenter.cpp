/*
 * Turns a DrawList into one frame in the window. Present moves the vertices into window pixels,
 * clears to the bar colour, fills the play area and then draws each batch under its own clip.
 * TextureOf gives a batch its texture, made on first use and afterwards sent just the areas
 * written since the last call. Textures are keyed by weak pointers, so they don't keep a page
 * alive.
 */
#include "engine/render/presenter.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/atlas.h"

namespace {

constexpr Color kBarColor = Color::Hex(0x0e0a1a);

SDL_Rect ToSdl(Vec2 topLeft, Vec2 size) {
    return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

}  // namespace

// Without vertical sync: frames are paced at the game's rate, whatever the monitor's.
Presenter::Presenter(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, 0)) {
    if (!renderer) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
}

Vec2 Presenter::OutputSize() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

void Presenter::Present(const DrawList& list, const Rect& area) {
    // Ordering by owner still holds for expired keys, so they can stay in the map until this
    // sweep.
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    const auto inWindow = [&area](Vec2 point) { return Vec2(area.min.x + point.x, area.max.y - point.y); };
    positions.clear();
    for (const DrawList::Vertex& vertex : list.vertices) positions.push_back(inWindow(vertex.position));

    const SDL_Rect playArea = ToSdl(area.min, area.Size());
    // The clip of the last batch drawn is still set, and would cut the fill of the play area.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    Fill(nullptr, kBarColor);
    Fill(&playArea, list.background);
    for (const DrawList::Batch& batch : list.batches) {
        // The list has y up, so a clip's top left is its low x and high y: with an area from (100,
        // 0) to (900, 600), a clip from (10, 20) to (60, 50) starts at (110, 550).
        const SDL_Rect clip = ToSdl(inWindow({batch.clip.min.x, batch.clip.max.y}), batch.clip.Size());
        const DrawList::Vertex& first = list.vertices.front();
        // SDL checks every vertex that it is shown, so it is only shown those up to the batch's last.
        const int vertexCount = list.indices[batch.firstIndex + batch.indexCount - 1] + 1;
        SDL_RenderSetClipRect(renderer.get(), &clip);
        // Indices count from the start of the whole list, so positions must match its vertices one
        // for one.
        SDL_RenderGeometryRaw(renderer.get(), TextureOf(batch.page), &positions.front().x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(first.color), sizeof(first), &first.uv.x,
                              sizeof(first), vertexCount, &list.indices[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }
    SDL_RenderPresent(renderer.get());
}

void Presenter::Fill(const SDL_Rect* rect, Color color) {
    SDL_SetRenderDrawColor(renderer.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    if (rect) {
        SDL_RenderFillRect(renderer.get(), rect);
    } else {
        SDL_RenderClear(renderer.get());
    }
}

SDL_Texture* Presenter::TextureOf(const std::shared_ptr<const AtlasPage>& page) {
    const Bitmap& bitmap = page->bitmap;
    Texture& texture = textures[page];
    if (!texture.handle) {
        texture.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               bitmap.width, bitmap.height));
        SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    }
    // With five areas written and three copied, this sends the fourth and fifth; a new texture
    // starts at zero and gets them all.
    for (; texture.areasCopied < page->written.size(); ++texture.areasCopied) {
        const auto [x, y, width, height] = page->written[texture.areasCopied];
        const SDL_Rect rect{x, y, width, height};
        // The pitch is a full row of the page, as the area is read in place.
        SDL_UpdateTexture(texture.handle.get(), &rect, &bitmap.At(x, y), bitmap.width * sizeof(Pixel));
    }
    return texture.handle.get();
}
