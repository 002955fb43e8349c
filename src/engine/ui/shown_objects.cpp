/*
 * Lists what the canvases show, back to front, and finds what a press at a point reaches. A Walk
 * makes a layer for a canvas and fills it depth first, so a parent stands before its children;
 * tint, view, clip and the tap flag pass down by value, so siblings do not affect each other. The
 * layers are then sorted and joined. HitAmong reads that list from its end, and the receiver
 * functions climb from the hit to a press handler. Entries hold plain Object pointers, so a list
 * must not outlive a change to the scene.
 */
#include "engine/ui/shown_objects.h"

#include <climits>
#include <deque>

#include "engine/render/camera.h"
#include "engine/render/draw_offset.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSinkInset = 7;     // units that the longer side of a pressed control gives way at each end
constexpr float kSinkDepth = 5;     // units
constexpr float kMostSink = 0.08f;  // of its size
constexpr Color kPressedTint{0.9f, 0.9f, 0.92f, 1};
constexpr Color kDisabledTint{0.6f, 0.6f, 0.64f, 1};
constexpr Color kTintOverDisabledSprite{0.86f, 0.86f, 0.88f, 1};

// In front of the world or not, then the order, then the age.
using Depth = std::tuple<bool, int, std::uint64_t>;

struct Layer {
    const Canvas* canvas;
    Depth depth;
    std::size_t index;  // a nested layer comes after its outer one
    ShownObject inherited;
    std::vector<ShownObject> objects;
};

// Rectangles that do not meet give a maximum below the minimum: 0 to 100 with 150 to 200 makes 150
// to 100, a size of -50, which IsClippedAway catches.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// The cap holds below 175 units: at 200 the scale is 1 - 14/200 = 0.93, at 100 it is 0.92 rather
// than 0.86. The 1 in the max keeps an empty size from dividing by zero. Adding center * (1 -
// scale) holds the middle in place, so only the drop moves it.
Affine Sinking(const Object& object) {
    const Vec2 size = object.Size();
    const float scale = 1 - std::min(kMostSink, 2 * kSinkInset / std::max({size.x, size.y, 1.f}));
    const Vec2 center = object.WorldBounds().Center();
    const Vec2 drop(0, -kSinkDepth * std::abs(object.WorldScale().y));
    return {{scale, 0}, {0, scale}, center * (1 - scale) + drop};
}

void ApplyControl(const Control& control, ShownObject& shown) {
    if (!control.interactable && control.greysOut) {
        shown.replacement = control.disabledSprite;
        shown.tint = shown.tint * (control.disabledSprite ? kTintOverDisabledSprite : kDisabledTint);
    } else if (control.IsPressed() && control.sinks) {
        // Multiplied on the right, the sinking acts in world units before the view. Children
        // inherit the result, so a label sinks with its button.
        shown.view = shown.view * Sinking(*shown.object);
        shown.tint = shown.tint * kPressedTint;
    }
}

class Walk {
public:
    std::vector<ShownObject> Run() {
        for (const Component* component : ComponentIndex::Of<Canvas>().All()) {
            const Ref<Object> parent = component->object->Parent();
            // Left to the visit of the canvas above it, which knows what this one inherits.
            if (parent && parent->GetInParents<Canvas>()) continue;
            const Object* top = component->object.Get();
            while (top->ParentPointer()) top = top->ParentPointer();
            if (Renderer::Draws(*top)) AddOutermost(static_cast<const Canvas&>(*component));
        }
        // Visiting a layer appends those that are nested in it.
        for (std::size_t i = 0; i < layers.size(); ++i)
            Visit(*layers[i].canvas->object, layers[i].inherited, layers[i]);
        std::ranges::sort(layers, {}, [](const Layer& layer) { return std::pair(layer.depth, layer.index); });

        std::vector<ShownObject> all;
        for (const Layer& layer : layers) all.insert(all.end(), layer.objects.begin(), layer.objects.end());
        return all;
    }

private:
    void AddOutermost(const Canvas& canvas) {
        ShownObject inherited{.clip = Screen::Bounds()};
        if (canvas.worldSpace) {
            const Ref<Camera> camera = Camera::Main();
            if (!camera) return;
            inherited.view = camera->View() * Affine{.origin = DrawOffset::Of(*canvas.object)};
            // HitAmong compares screen positions with world coordinates, which agree only with no
            // camera between them.
            inherited.takesTaps = false;
        }
        AddLayer(canvas, inherited, {false, INT_MIN, 0});
    }

    void AddLayer(const Canvas& canvas, ShownObject inherited, Depth outer) {
        // A nested canvas escapes the Clip around it, but keeps the inherited tint, view and tap
        // flag.
        inherited.clip = Screen::Bounds();
        // A nested canvas can come forward but not fall behind its outer one. With both on the
        // screen, order 2 inside order 5 takes the outer depth whole and follows by index, while
        // order 9 keeps its own.
        const Depth own(!canvas.worldSpace, canvas.order, canvas.Serial());
        if (canvas.IsEnabled()) layers.push_back({&canvas, std::max(own, outer), layers.size(), inherited, {}});
    }

    void Visit(Object& object, ShownObject shown, Layer& layer) {
        // HitAmong inverts this matrix, so a listed object needs a determinant other than 0.
        if (!object.IsActive() || object.LocalToWorld().Determinant() == 0) return;
        // Copied before the object's own components apply. A nested canvas starts its layer from
        // this copy, and that layer's visit then applies them once, not twice.
        const ShownObject inherited = shown;
        shown.object = &object;
        const Clip* clip = nullptr;
        for (const auto& component : object.Components()) {
            const ComponentType& type = component->GetType();
            // The layer's own canvas must not match here, or its visit would add the same layer
            // again without end.
            if (&type == &Canvas::StaticType() && component.get() != layer.canvas && !component->IsDestroyed()) {
                return AddLayer(static_cast<Canvas&>(*component), inherited, layer.depth);
            }
            if (!component->IsRunning()) continue;
            shown.arriving |= component->IsBringingIn();
            if (&type == &Clip::StaticType()) {
                clip = static_cast<Clip*>(component.get());
            } else if (&type == &Group::StaticType()) {
                const auto& group = static_cast<Group&>(*component);
                shown.tint = shown.tint * group.color;
                // Once a group lets taps through, no group further down can turn them on again.
                shown.takesTaps &= group.blocksTaps;
            } else if (type.Is(Control::StaticType())) {
                ApplyControl(static_cast<Control&>(*component), shown);
            }
        }
        // Stored before its own clip applies: a Clip cuts the children, not the object that
        // carries it.
        layer.objects.push_back(shown);

        shown.replacement = {};
        if (clip) shown.clip = Intersection(shown.clip, shown.ScreenBounds(clip->inset));
        for (Object* child : object.ChildSpan()) Visit(*child, shown, layer);
    }

    std::deque<Layer> layers;  // a deque, since it grows while one of its layers is being filled
};

bool TakesTaps(const Object& object) {
    const Image* image = RunningOn<Image>(object);
    // Such an image is hit even with no handler of its own, and so shields what lies behind it.
    if (image && image->blocksTaps) return true;
    return RunningOn<PressHandler>(object) || RunningOn<DragHandler>(object);
}

}  // namespace

Rect ShownObject::ScreenBounds(Vec2 inset) const {
    const Rect bounds = object->WorldBounds();
    const Vec2 scale = object->WorldScale();
    // The absolute scale keeps the inset pointing inwards on a mirrored object: 10 units at a
    // scale of -2 take 20 off each side.
    const Vec2 margin = inset * Vec2(std::abs(scale.x), std::abs(scale.y));
    return {view.Point(bounds.min + margin), view.Point(bounds.max - margin)};
}

std::vector<ShownObject> ShownObjects() { return Walk().Run(); }

Ref<Object> HitAmong(const std::vector<ShownObject>& shown, Vec2 position) {
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        const Object& object = *entry->object;
        if (!entry->takesTaps || !object.HasRect() || !entry->clip.Contains(position)) continue;
        // The view is left out, so a pressed button keeps its full area while it is drawn sunken.
        const Vec2 local = object.LocalToWorld().Inverse().Point(position);
        if (object.LocalBounds().Contains(local) && TakesTaps(object)) return entry->object;
    }
    return {};
}

Ref<Object> PressReceiverOf(Ref<Object> hit) {
    while (hit && !RunningOn<PressHandler>(*hit)) hit = hit->Parent();
    return hit;
}

Ref<Object> ArrivedReceiverOf(const std::vector<ShownObject>& shown, Ref<Object> hit) {
    const Ref<Object> receiver = PressReceiverOf(hit);
    if (!receiver || Scenes::AnyOpening()) return {};
    const auto entry = std::ranges::find(shown, receiver.Get(), &ShownObject::object);
    // A receiver that is not listed, such as a handler above the outermost canvas, counts as
    // arrived.
    return entry != shown.end() && entry->arriving ? Ref<Object>() : receiver;
}
