/*
 * Draws the UI as an overlay and fits outermost canvases to the screen. DrawCanvases goes through
 * ShownObjects in the order given, changes the clip where needed, and has DrawObject pass each
 * running component to the drawing that suits it. FitToScreen is separate: it runs when a canvas
 * is enabled and again before each Layout::RebuildAll arranges anything.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shown_objects.h"

REGISTER(Canvas)
REGISTER(Group)
REGISTER(Clip)

namespace {

void DrawImage(const Image& image, const ShownObject& shown, DrawList& list) {
    const Rect box = shown.object->LocalBounds();
    const Color color = image.color * shown.tint;
    if (color.a <= 0 || box.Size().x <= 0 || box.Size().y <= 0 || !list.CanShow(shown.ToScreen(), box)) return;
    list.AddSprite(shown.replacement ? shown.replacement : image.sprite, shown.ToScreen(), box, color, image.Style());
}

void DrawLabel(const Label& label, const ShownObject& shown, DrawList& list) {
    TextPaint paint = label.Paint();
    paint.color = paint.color * shown.tint;
    if (paint.color.a <= 0 || label.text.empty()) return;
    label.LayoutIn(shown.object->LocalBounds()).Draw(list, shown.ToScreen(), paint);
}

void DrawObject(const ShownObject& shown, DrawList& list) {
    for (const auto& component : shown.object->Components()) {
        if (!component->IsRunning()) continue;
        if (component->GetType().Is(Image::StaticType())) {
            DrawImage(static_cast<Image&>(*component), shown, list);
        } else if (component->GetType().Is(Label::StaticType())) {
            // The types are asked before the Drawable cast, so an Image or Label takes its own
            // branch only and is not drawn twice.
            DrawLabel(static_cast<Label&>(*component), shown, list);
        } else if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            drawable->Draw(list, shown.tint.a);
        }
    }
}

void DrawCanvases(DrawList& list) {
    Rect clip = Screen::Bounds();
    list.PushClip(clip);
    for (const ShownObject& shown : ShownObjects()) {
        if (shown.tint.a <= 0 || shown.IsClippedAway()) continue;
        // One clip is pushed at a time. Neighbours that share a rectangle keep it, and the pop
        // after the loop removes the last one.
        if (shown.clip != clip) {
            clip = shown.clip;
            list.PopClip();
            list.PushClip(clip);
        }
        list.MarkOwner(shown.object);
        DrawObject(shown, list);
    }
    list.PopClip();
}
const OverlayHook overlay(DrawCanvases);

}  // namespace

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    // A weighted geometric mean of the two ratios. With a reference of 1440 x 1920 and a screen of
    // 2880 x 1920, match 0 gives 2, match 1 gives 1 and 0.5 gives about 1.41.
    return std::pow(screen.x / referenceSize.x, 1 - match) * std::pow(screen.y / referenceSize.y, match);
}

void Canvas::FitToScreen() {
    const Ref<Object> parent = object->Parent();
    if (worldSpace || (parent && parent->GetInParents<Canvas>())) return;
    const Affine above = parent ? parent->LocalToWorld() : Affine();
    // A parent flattened to nothing has no inverse, and its scale is a divisor below.
    if (above.Determinant() == 0) return;

    const float scale = ScaleFactor();
    const Vec2 scaleAbove = parent ? parent->WorldScale() : Vec2(1, 1);
    object->SetRect({.position = above.Inverse().Point(Screen::Size() / 2), .size = Screen::Size() / scale});
    // Dividing by the scale above cancels it. At a factor of 2, a screen 2880 pixels wide becomes
    // 1440 units, each drawn 2 pixels wide.
    object->SetScale({scale / scaleAbove.x, scale / scaleAbove.y, 1});
}
