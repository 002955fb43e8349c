// Rich text set in a box. The tags are <color=#hex>, <color=orange>, <#hex>, <size=30>, <size=80%>, <u>, <s>,
// <link=id> and <br>; <b> and <i> change nothing, and whatever else stands between < and > prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/describe.h"

class DrawList;

ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Multiplies the colour of each line, from the top of its capitals to their foot.
struct TextGradient {
    Color top, bottom;

    DESCRIBE_RECORD(TextGradient, FIELDS(top, bottom))
};

// What decides where the letters go.
struct TextStyle {
    float size = 48;    // of the em, in the units of the box
    float minSize = 0;  // above 0, the text shrinks as far as this to fit the box
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool rich = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct TextPaint {
    Color color;
    TextGradient gradient;
    float outline = 0;  // a share of the size
    Color outlineColor = Palette::ink;
    int visibleCharacters = -1;  // all when negative
    bool snap = true;            // see SpriteStyle
};

class TextLayout {
public:
    TextLayout() = default;
    // A box of no width neither wraps nor shrinks the text, and one of no height is tall enough for anything.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    // The text as it reads, without its tags.
    static std::string WithoutTags(std::string_view text);

    // What the lines take up, which may be more than the box.
    Vec2 Size() const { return size; }
    float FontSize() const { return fontSize; }  // after shrinking
    int LineCount() const { return lineCount; }
    int CharacterCount() const { return static_cast<int>(letters.size()); }
    // The id of the link at a point of the box's plane, or an empty text.
    std::string LinkAt(Vec2 point) const;
    // An upright line after the last character, for a caret.
    Rect EndMark() const { return endMark; }

    void Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint) const;

    struct Letter {
        char32_t code = 0;
        float size = 0;
        bool hasOwnColor = false;
        Color color;
        bool underlined = false, struck = false;
        int link = -1;
        Vec2 pen;  // on the baseline
        float advance = 0;
    };

private:
    std::vector<Letter> letters;
    std::vector<std::string> links;
    Vec2 size;
    Rect bounds, endMark;
    float fontSize = 0;
    int lineCount = 0;
};
