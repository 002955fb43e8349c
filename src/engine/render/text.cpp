/*
 * Sets text through three caches, so that measuring it with or without wrapping does not push out
 * the layout being drawn. Each cache holds one layout with the text, style and box it was made
 * for, and replaces it when one of them differs. What a reference from LayoutIn refers to thus
 * changes with the next call for another text, style or box.
 */
#include "engine/render/text.h"

#include "engine/scene/object.h"

REGISTER(Text)
REGISTER(WorldText)

const TextLayout& Text::CachedLayout::For(const std::string& newText, const TextStyle& newStyle, const Rect& newBox) {
    if (!filled || text != newText || style != newStyle || box != newBox) {
        *this = {true, newText, newStyle, newBox, TextLayout(newText, newStyle, newBox)};
    }
    return layout;
}

Vec2 Text::PreferredSize(float width) const {
    TextStyle style = Style();
    // A minimum of 0 makes ScaleToFit return 1, so the text is measured unshrunk.
    style.minSize = 0;
    return (width > 0 ? wrapped : unwrapped).For(text, style, {{}, {width, 0}}).Size();
}

const TextLayout& Text::LayoutIn(const Rect& box) const { return shown.For(text, Style(), box); }

TextPaint Text::Paint(float alpha) const {
    return {color.WithAlpha(color.a * alpha), gradient, outline, outlineColor, visibleCharacters};
}

void WorldText::DrawInWorld(DrawList& list, const Affine& view) const {
    TextPaint paint = Paint();
    paint.snap = false;
    LayoutIn(Rect::Around({}, box)).Draw(list, view * object->LocalToWorld(), paint);
}
