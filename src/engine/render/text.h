// Words on the screen: the base of WorldText and of the UI's Label. See text_layout.h for the tags.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/render/tinted.h"

class Text : public Tinted {
public:
    std::string text;
    float size = 48;
    float minSize = 0;  // above 0, the text shrinks as far as this to fit its box
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool rich = true;  // false prints tags as they are: for what a player typed
    float lineSpacing = 1;
    float outline = 0.1f;  // a share of the size, up to 0.25; 0 for ink on paper
    Color outlineColor = Palette::ink;
    TextGradient gradient;
    int visibleCharacters = -1;  // for a typewriter; all when negative

    void SetText(std::string value) { text = std::move(value); }
    void SetText(int number) { text = std::to_string(number); }
    std::string PlainText() const { return rich ? TextLayout::WithoutTags(text) : text; }

    // The size that it needs without shrinking, when wrapped at that width; 0 does not wrap.
    Vec2 PreferredSize(float width = 0) const;
    // The text set in a box. Kept until the text, its style or the box changes.
    const TextLayout& LayoutIn(const Rect& box) const;
    TextPaint Paint(float alpha = 1) const;

    DESCRIBE(Text, Tinted,
             FIELDS(text, size, minSize, align, wrap, rich, lineSpacing, outline, outlineColor, gradient,
                    visibleCharacters))

private:
    struct CachedLayout {
        const TextLayout& For(const std::string& newText, const TextStyle& newStyle, const Rect& newBox);

        bool filled = false;
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    TextStyle Style() const { return {size, minSize, align, wrap, rich, lineSpacing}; }

    mutable CachedLayout shown, unwrapped, wrapped;
};

// Text in the world, such as a damage number. Its size is in world units, and it is sorted like a sprite.
class WorldText : public Text {
public:
    WorldText() { size = 0.5f; }

    int order = 100;
    Vec2 box;  // around the object, to wrap and shrink in; with none, the text is aligned to the object's position

    void DrawInWorld(DrawList& list, const Affine& view) const;

    DESCRIBE(WorldText, Text, FIELDS(order, box))
};
