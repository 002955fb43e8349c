#include "engine/render/renderer.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/base/game_static.h"
#include "engine/base/prefetch.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_offset.h"
#include "engine/render/in_front.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/software_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_stack.h"

namespace {

struct WorldItem {
    const Component* component;
    void (*draw)(const WorldItem& item, DrawList& list);
    Affine toScreen;  // the camera's view, moved by the draw offset; for a sprite, from its object's own plane
    Rect bounds;      // a sprite's own, as it was culled
};

// An item's rank packed for sorting: moving these is cheaper than moving the items, and the first word nearly always
// decides. It holds the order and the nearness, as bits that compare as the numbers do. Then comes the youngest of
// the object and its parents, and its depth: together they put a child over its parent.
struct SortKey {
    std::uint64_t orderAndNearness, youngest;
    std::uint32_t depth, item;
    std::uint64_t serial;

    static SortKey Of(int order, float nearness, std::uint64_t youngest, int depth, std::uint64_t serial,
                      std::uint32_t index) {
        nearness += 0.f;  // no negative zero
        const auto bits = std::bit_cast<std::uint32_t>(nearness);
        const std::uint32_t ordered = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
        const std::uint32_t orderBits = static_cast<std::uint32_t>(order) ^ 0x80000000u;
        return {std::uint64_t{orderBits} << 32 | ordered, youngest, static_cast<std::uint32_t>(depth), index, serial};
    }
    friend bool operator<(const SortKey& a, const SortKey& b) {
        if (a.orderAndNearness != b.orderAndNearness) return a.orderAndNearness < b.orderAndNearness;
        if (a.youngest != b.youngest) return a.youngest < b.youngest;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.serial < b.serial;
    }
};

GameStatic<DrawList> frame;
GameStatic<std::vector<WorldItem>> items;  // these two kept for their capacity
GameStatic<std::vector<SortKey>> keys;

// Which scenes the pass being drawn holds: those shown, or those held back until their pictures are ready.
enum class Pass { Shown, Held };
// Of the clock, not of the game: a picture that changes every frame must not hold its scene back for long.
constexpr auto kLongestHeld = std::chrono::milliseconds(500);
struct Holding {
    Pass pass = Pass::Shown;
    bool anyHeld = false;  // in the frame being built
    std::optional<std::chrono::steady_clock::time_point> heldSince;
};
GameStatic<Holding> holding;

bool InPass(const Object* root) {
    if (!holding->anyHeld) return true;
    return holding->pass == Pass::Held ? SceneStack::IsGathered(root) : !SceneStack::IsHeld(root);
}

std::multimap<int, void (*)(DrawList&)>& Overlays() {
    static std::multimap<int, void (*)(DrawList&)> overlays;
    return overlays;
}

// What one walk up the family tells: the draw offset, the rank of the nearest InFront, and the rank of a child over
// its parents.
struct Lineage {
    Vec2 drawOffset;
    int frontRank = 0;
    std::uint64_t youngest = 0;
    int depth = 0;
    const Object* root = nullptr;  // the hidden one of its scene
};

// Orders are small numbers: a rank in front lifts one above all of them.
constexpr int kOrderBand = 1 << 16;

int RankedOrder(int order, int frontRank) {
    return std::clamp(order, -kOrderBand / 2, kOrderBand / 2 - 1) + frontRank * kOrderBand;
}

Lineage LineageOf(const Object& object) {
    Lineage lineage;
    bool offsetFound = false;
    for (const Object* next = &object; next; next = next->ParentPointer()) {
        if (!offsetFound && DrawOffset::OwnOf(*next) != Vec2()) {
            lineage.drawOffset = DrawOffset::OwnOf(*next);
            offsetFound = true;
        }
        if (lineage.frontRank == 0) lineage.frontRank = InFront::OwnOf(*next);
        lineage.youngest = std::max(lineage.youngest, next->Serial());
        ++lineage.depth;
        lineage.root = next->ParentAddress();
    }
    return lineage;
}

Affine Moved(Affine view, Vec2 offset) {
    view.origin += view.Direction(offset);
    return view;
}

template <class T>
void Enlist(const T& drawn, const Lineage& lineage, const Affine& toScreen, void (*draw)(const WorldItem&, DrawList&),
            const Rect& bounds = {}) {
    const float nearness = -drawn.object->Position().z;
    // One that is not a number would break the sort.
    if (std::isnan(nearness)) return;
    keys->push_back(SortKey::Of(RankedOrder(drawn.order, lineage.frontRank), nearness, lineage.youngest, lineage.depth,
                                drawn.Serial(), static_cast<std::uint32_t>(items->size())));
    items->push_back({&drawn, draw, toScreen, bounds});
}

template <class T>
void DrawInView(const WorldItem& item, DrawList& list) {
    static_cast<const T&>(*item.component).DrawInWorld(list, item.toScreen);
}

void DrawPlacedSprite(const WorldItem& item, DrawList& list) {
    static_cast<const SpriteRenderer&>(*item.component).DrawPlaced(list, item.toScreen, item.bounds);
}

// What the pass reads of a sprite, whose fields run past its second line when it begins in the middle of one; and of an
// object and its parent to place it: its family, draw offset and world place, and its own place.
constexpr int kSpriteLines = 3, kObjectLines = 3;

void EnlistWorld(const Affine& view) {
    const auto sprites = ComponentIndex::Of<SpriteRenderer>().All();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Each turn asks ahead for what a later one reaches: the sprite, its object, and that object's parent. Each
        // step loads only what an earlier turn asked for, so that none of them waits.
        if (i + 16 < sprites.size()) Prefetch(sprites[i + 16], kSpriteLines);
        if (i + 8 < sprites.size()) Prefetch(sprites[i + 8]->object.Get(), kObjectLines);
        if (i + 4 < sprites.size()) Prefetch(sprites[i + 4]->object->ParentAddress(), kObjectLines);
        const auto& renderer = static_cast<const SpriteRenderer&>(*sprites[i]);
        if (!renderer.IsEnabled() || !renderer.sprite) continue;
        const Object& object = *renderer.object;
        const Lineage lineage = LineageOf(object);
        if (!InPass(lineage.root)) continue;
        const Affine toScreen = Moved(view, lineage.drawOffset) * object.LocalToWorld();
        const Rect bounds = renderer.LocalBounds();
        if (frame->CanShow(toScreen, bounds)) Enlist(renderer, lineage, toScreen, DrawPlacedSprite, bounds);
    }
    for (const Component* component : ComponentIndex::Of<WorldText>().All()) {
        const auto& text = static_cast<const WorldText&>(*component);
        if (!text.IsEnabled()) continue;
        const Lineage lineage = LineageOf(*text.object);
        if (!InPass(lineage.root)) continue;
        Enlist(text, lineage, Moved(view, lineage.drawOffset), DrawInView<WorldText>);
    }
    for (const Ref<Particles>& particles : Particles::Playing()) {
        if (!particles || particles->Count() == 0 || particles->IsInUi()) continue;
        const Lineage lineage = LineageOf(*particles->object);
        if (InPass(lineage.root)) Enlist(*particles, lineage, view, DrawInView<Particles>);
    }
}

void ListWorld(const Camera* camera) {
    items->clear();
    keys->clear();
    if (!camera) return;
    EnlistWorld(camera->View());
    std::sort(keys->begin(), keys->end());
}

// In the order of the keys, which visits the components out of the order in which they were listed.
void DrawWorld() {
    for (std::size_t i = 0; i < keys->size(); ++i) {
        if (i + 4 < keys->size()) Prefetch((*items)[(*keys)[i + 4].item].component, kSpriteLines);
        const WorldItem& item = (*items)[(*keys)[i].item];
        if (frame->tracksOwners) frame->MarkOwner(item.component->object.Get());
        item.draw(item, *frame);
    }
}

// `listed` when the world's items are those of the frame's first drawing, which nothing has changed since.
void Draw(bool listed) {
    const Ref<Camera> camera = Camera::Main();
    frame->Begin(Screen::Bounds(), camera ? camera->background : Palette::ink);
    if (!listed) ListWorld(camera.Get());
    DrawWorld();
    for (const auto& [order, draw] : Overlays()) draw(*frame);
}

// A pass of their own asks for the pictures of the scenes held back, and shows them once it finds all of them kept, or
// after half a second of the clock. A picture taken holds nothing back, and waits for all.
void GatherHeld(bool still) {
    holding->anyHeld = SceneStack::AnyHeld();
    if (!holding->anyHeld) return;
    if (!still && !SceneStack::AnyGathered()) return;
    bool missing = false;
    if (!still) {
        holding->pass = Pass::Held;
        Atlas::BeginGathering();
        try {
            Draw(false);
        } catch (...) {
            holding->pass = Pass::Shown;
            Atlas::EndGathering();
            throw;
        }
        holding->pass = Pass::Shown;
        missing = Atlas::EndGathering();
    }
    const auto now = std::chrono::steady_clock::now();
    if (!holding->heldSince) holding->heldSince = now;
    if (missing && now - *holding->heldSince < kLongestHeld) return;
    SceneStack::ShowHeld(still);
    holding->anyHeld = SceneStack::AnyHeld();
    holding->heldSince.reset();
}

// The pictures that the frame lacks are rasterised side by side, and the frame is then drawn with them. Nothing runs
// between the two drawings, so the second keeps the first one's list of the world and its order.
const DrawList& Build(bool still) {
    Atlas::BeginFrame(still);
    if (!still) SceneStack::HoldNewScenes();
    GatherHeld(still);
    Atlas::BeginGathering();
    try {
        Draw(false);
    } catch (...) {
        Atlas::EndGathering();
        throw;
    }
    if (Atlas::EndGathering()) Draw(true);
    return frame;
}

}  // namespace

OverlayHook::OverlayHook(void (*draw)(DrawList&), int order) { Overlays().emplace(order, draw); }

bool Renderer::Draws(const Object& top) {
    const Object* root = top.ParentAddress();
    return holding->pass == Pass::Held ? SceneStack::IsGathered(root) : !SceneStack::IsHeld(root);
}

const DrawList& Renderer::BuildFrame() { return Build(false); }

Bitmap Renderer::TakePicture() { return PaintInSoftware(Build(true), Screen::Width(), Screen::Height()); }

std::optional<float> Renderer::ShareShown(const std::function<bool(const Object&)>& isOwn) {
    frame->tracksOwners = true;
    struct Untrack {
        ~Untrack() { frame->tracksOwners = false; }
    } untrack;
    return ::ShareShown(Build(true), Screen::Width(), Screen::Height(), isOwn);
}
