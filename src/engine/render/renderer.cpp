#include "engine/render/renderer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/base/game_static.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_offset.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/software_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/find.h"

namespace {

struct WorldItem {
    int order;
    float nearness;
    // The youngest of the object and its parents, and then its depth: together they put a child over its parent.
    std::uint64_t youngest;
    int depth;
    std::uint64_t serial;

    const Component* component;
    void (*draw)(const Component&, DrawList&, const Affine&);
    Affine view;

    auto Rank() const { return std::tie(order, nearness, youngest, depth, serial); }
};

GameStatic<DrawList> frame;
GameStatic<std::vector<WorldItem>> items;  // kept for its capacity

std::multimap<int, void (*)(DrawList&)>& Overlays() {
    static std::multimap<int, void (*)(DrawList&)> overlays;
    return overlays;
}

template <class T>
void Enlist(const T& drawn, const Affine& view) {
    const auto draw = [](const Component& component, DrawList& list, const Affine& toScreen) {
        static_cast<const T&>(component).DrawInWorld(list, toScreen);
    };
    WorldItem item{drawn.order, -drawn.object->Position().z, 0, 0, drawn.Serial(), &drawn, draw, view};
    // One that is not a number would break the sort.
    if (std::isnan(item.nearness)) return;
    for (const Object* next = drawn.object.Get(); next; next = next->ParentPointer()) {
        item.youngest = std::max(item.youngest, next->Serial());
        ++item.depth;
    }
    items->push_back(item);
}

Affine WithDrawOffset(Affine view, const Object& object) {
    view.origin += view.Direction(DrawOffset::Of(object));
    return view;
}

void EnlistWorld(const Affine& view) {
    for (const Component* component : ComponentIndex::Of<SpriteRenderer>().All()) {
        const auto& renderer = static_cast<const SpriteRenderer&>(*component);
        if (!renderer.IsEnabled() || !renderer.sprite) continue;
        const Affine ownView = WithDrawOffset(view, *renderer.object);
        if (frame->CanShow(ownView * renderer.object->LocalToWorld(), renderer.LocalBounds()))
            Enlist(renderer, ownView);
    }
    for (const Component* component : ComponentIndex::Of<WorldText>().All()) {
        const auto& text = static_cast<const WorldText&>(*component);
        if (text.IsEnabled()) Enlist(text, WithDrawOffset(view, *text.object));
    }
    for (const Ref<Particles>& particles : Particles::Playing()) {
        if (particles && particles->Count() > 0 && !particles->IsInUi()) Enlist(*particles, view);
    }
}

void DrawWorld(const Camera& camera) {
    items->clear();
    EnlistWorld(camera.View());
    std::ranges::sort(*items, {}, &WorldItem::Rank);
    for (const WorldItem& item : *items) item.draw(*item.component, *frame, item.view);
}

void Draw() {
    const Ref<Camera> camera = Camera::Main();
    frame->Begin(Screen::Bounds(), camera ? camera->background : Palette::ink);
    if (camera) DrawWorld(*camera);
    for (const auto& [order, draw] : Overlays()) draw(*frame);
}

// The pictures that the frame lacks are rasterised side by side, and the frame is then drawn with them.
const DrawList& Build(bool still) {
    Atlas::BeginFrame(still);
    Atlas::BeginGathering();
    try {
        Draw();
    } catch (...) {
        Atlas::EndGathering();
        throw;
    }
    if (Atlas::EndGathering()) Draw();
    return frame;
}

}  // namespace

OverlayHook::OverlayHook(void (*draw)(DrawList&), int order) { Overlays().emplace(order, draw); }

const DrawList& Renderer::BuildFrame() { return Build(false); }

Bitmap Renderer::TakePicture() { return PaintInSoftware(Build(true), Screen::Width(), Screen::Height()); }
