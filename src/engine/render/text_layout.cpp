/*
 * Places styled letters in a box and paints them. The constructor lets RichText read the tags,
 * measures the advances at full size, searches for a scale that fits, breaks the lines for that
 * scale and last gives each letter its pen position and scaled size. Draw and LinkAt only read
 * that result. Draw hands the letters to a LetterPainter in two passes, outlines before faces.
 * Positions are in the box's units with y up, and a letter's pen sits on the baseline.
 */
#include "engine/render/text_layout.h"

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/rich_text.h"

namespace {

using Letter = TextLayout::Letter;

// In ems. The capitals sit in the middle of their line.
constexpr float kLineHeight = 1.2f;
// Leaves the same gap above the capitals as below the baseline: both come to (kLineHeight -
// kCapHeight) / 2.
constexpr float kAscent = (kLineHeight + Font::kCapHeight) / 2;
constexpr float kDescent = kLineHeight - kAscent;
constexpr float kRuleThickness = 0.08f;
constexpr float kUnderlineHeight = -0.17f;
constexpr float kStrikeHeight = 0.28f;

constexpr float kSlack = 1.0001f;  // a box of exactly the preferred size must fit, whatever the rounding
constexpr int kShrinkRounds = 7;

struct Line {
    size_t first = 0, end = 0;
    float width = 0;  // without the spaces at its end
    float em = 0;     // of its largest letter
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
    bool brokeAWord = false;
};

void MeasureAdvances(std::vector<Letter>& letters) {
    for (size_t i = 0; i < letters.size(); ++i) {
        // Kerning goes into the advance of the first letter of a pair, so breaking and placing
        // lines need only add up advances.
        const float kerning = i + 1 < letters.size() ? Font::Kerning(letters[i].code, letters[i + 1].code) : 0;
        letters[i].advance = (Font::Advance(letters[i].code) + kerning) * letters[i].size;
    }
}

// Takes letters up to a line break, or else as many words as fit.
Line TakeLine(std::span<const Letter> letters, size_t first, float room, bool& brokeAWord) {
    Line line{first, first}, atLastGap = line;
    for (float pen = 0; line.end < letters.size();) {
        const Letter& letter = letters[line.end];
        pen += letter.advance;
        // Spaces and line breaks may run past the room. The test of width lets the first visible
        // letter in however narrow the room is; without it a line could stay empty and BreakLines
        // would never get on.
        if (letter.code > ' ' && pen > room && line.width > 0) {
            // With advances of 1 and a room of 4, "aa bb" overflows at the last b and goes back to
            // the gap: a line that ends after the space and is 2 wide. Only where there is no such
            // gap is the word itself cut.
            if (atLastGap.width > 0) return atLastGap;
            brokeAWord = true;
            return line;
        }
        ++line.end;
        line.em = std::max(line.em, letter.size);
        if (letter.code > ' ') line.width = pen;
        // The break belongs to the line that it ends, so an empty line takes its em from that
        // letter and still has a height.
        if (letter.code == '\n') break;
        if (letter.code == ' ') atLastGap = line;
    }
    return line;
}

// At the full size; shrinking the text is the same as widening the room.
Paragraphs BreakLines(std::span<const Letter> letters, const TextStyle& style, float room) {
    Paragraphs result;
    const float limit = style.wrap && room > 0 ? room * kSlack : INFINITY;
    for (size_t next = 0; next < letters.size(); next = result.lines.back().end) {
        const Line line = TakeLine(letters, next, limit, result.brokeAWord);
        result.size.x = std::max(result.size.x, line.width);
        result.size.y += line.em * kLineHeight * (result.lines.empty() ? 1 : style.lineSpacing);
        result.lines.push_back(line);
    }
    return result;
}

float ScaleToFit(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    if (style.minSize <= 0 || style.minSize >= style.size || room.x <= 0) return 1;
    const auto fits = [&](float scale) {
        const Paragraphs set = BreakLines(letters, style, room.x / scale);
        const Vec2 needed = set.size * (scale / kSlack);
        return !set.brokeAWord && needed.x <= room.x && (room.y <= 0 || needed.y <= room.y);
    };
    if (fits(1)) return 1;
    // Bisection: large is known not to fit, and small is the answer so far. It starts untested, so
    // a text too big even at minSize still gets minSize. Between 0.5 and 1, seven halvings leave a
    // gap of about 0.004.
    float small = style.minSize / style.size, large = 1;
    for (int round = 0; round < kShrinkRounds; ++round) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

// How much of the spare room goes to the left and above.
Vec2 SharesOf(TextAlign align) {
    // Relies on the enum running row by row from the upper left: index 5 gives 5 % 3 = 2 and 5 / 3
    // = 1, so shares of 1 and 0.5, to the right and halfway down.
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2;
}

Rect CellOf(const Letter& letter) {
    return {letter.pen - Vec2(0, kDescent * letter.size), letter.pen + Vec2(letter.advance, kAscent * letter.size)};
}

class LetterPainter {
public:
    LetterPainter(DrawList& list, const Affine& toScreen, const TextPaint& paint, float fontSize)
        : list(list), toScreen(toScreen), paint(paint) {
        scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
        const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && toScreen.xAxis.x > 0 &&
                             std::abs(toScreen.xAxis.x - toScreen.yAxis.y) < scale * 0.001f;
        snapped = paint.snap && upright && Atlas::IsAtRest(0, {fontSize * scale, 0});
    }

    void AddOutline(const Letter& letter) {
        const Color color = paint.outlineColor.WithAlpha(paint.outlineColor.a * ColorOf(letter).a);
        AddGlyph(letter, paint.outline, color, {});
        AddRules(letter, paint.outline / 2, color);
    }

    void AddFace(const Letter& letter) {
        AddGlyph(letter, 0, ColorOf(letter), letter.hasOwnColor ? TextGradient() : paint.gradient);
        AddRules(letter, 0, ColorOf(letter));
    }

private:
    Color ColorOf(const Letter& letter) const {
        return letter.hasOwnColor ? letter.color.WithAlpha(letter.color.a * paint.color.a) : paint.color;
    }

    void AddGlyph(const Letter& letter, float outline, Color color, const TextGradient& gradient) {
        const float em = snapped ? letter.size * scale : Atlas::SizeStep(letter.size * scale);
        const Vec2 pen = toScreen.Point(letter.pen);
        // Snapped text has the pen's fraction rasterised into the glyph, which then lands on a
        // whole pixel: a pen at 10.3 gives a shift of 0.3 and an origin of 10. Otherwise the glyph
        // comes at a stepped size, and units below scales it back to the true one.
        const Font::Glyph glyph = Font::Rasterised(letter.code, em, outline, snapped ? Repeat(pen.x, 1) : 0);
        if (!glyph.region) return;
        const float units = letter.size / em;
        const Affine glyphToScreen = snapped ? Affine{.origin = {std::floor(pen.x), std::round(pen.y)}}
                                             : Affine{toScreen.xAxis * units, toScreen.yAxis * units, pen};
        const auto colorAt = [&](float y) {
            return color * Lerp(gradient.bottom, gradient.top, y / (em * Font::kCapHeight));
        };
        list.AddQuad(*glyph.region, glyphToScreen, glyph.box, DrawList::kWholeRegion, colorAt(glyph.box.min.y),
                     colorAt(glyph.box.max.y));
    }

    void AddRules(const Letter& letter, float outline, Color color) {
        if (letter.underlined) AddRule(letter, kUnderlineHeight, outline, color);
        if (letter.struck) AddRule(letter, kStrikeHeight, outline, color);
    }

    void AddRule(const Letter& letter, float height, float outline, Color color) {
        // Each letter draws the piece of the rule along its own advance, and the pieces of
        // neighbours meet to form one line.
        const Vec2 middle = letter.pen + Vec2(letter.advance / 2, height * letter.size);
        const Vec2 size(letter.advance, (kRuleThickness + 2 * outline) * letter.size);
        list.AddSprite({}, toScreen, Rect::Around(middle, size), color, {.snap = snapped});
    }

    DrawList& list;
    // This and the paint are held by reference, so the painter must not outlive the Draw call that
    // made it.
    const Affine& toScreen;
    const TextPaint& paint;
    float scale;  // pixels for a unit of the box
    bool snapped;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    RichText read(text, style.size, style.rich);
    letters = std::move(read.letters);
    links = std::move(read.links);
    MeasureAdvances(letters);
    const float scale = ScaleToFit(letters, style, box.Size());
    Paragraphs set = BreakLines(letters, style, box.Size().x / scale);
    fontSize = style.size * scale;
    // Taken before an empty text gets its line for the caret, so such a text has a size of 0
    // though its bounds are one line high.
    size = set.size * scale;
    lineCount = static_cast<int>(set.lines.size());

    // An empty text still has a place for the caret.
    if (set.lines.empty()) set = {{{.em = style.size}}, {0, style.size * kLineHeight}};
    const Vec2 shares = SharesOf(style.align);
    const Vec2 spare = box.Size() - set.size * scale;
    // With a box 100 high, text 40 high and a shares.y of 0.5, 30 stay free above and 30 below.
    bounds = {box.min + spare * Vec2(shares.x, 1 - shares.y), box.max - spare * Vec2(1 - shares.x, shares.y)};
    float foot = bounds.max.y;
    for (const Line& line : set.lines) {
        const float em = line.em * scale;
        // Has to match BreakLines, which also leaves the first line without the spacing, or the
        // lines would not fill the bounds exactly.
        foot -= em * kLineHeight * (line.first == 0 ? 1 : style.lineSpacing);
        Vec2 pen(box.min.x + (box.Size().x - line.width * scale) * shares.x, foot + em * kDescent);
        for (Letter& letter : std::span(letters).subspan(line.first, line.end - line.first)) {
            // Scaled only now, as BreakLines above needs the full sizes and advances.
            letter.size *= scale;
            letter.advance *= scale;
            letter.pen = pen;
            pen.x += letter.advance;
        }
        endMark = {{pen.x, foot}, {pen.x, foot + em * kLineHeight}};
    }
}

std::string TextLayout::WithoutTags(std::string_view text) { return RichText(text, 1, true).plain; }

std::string TextLayout::LinkAt(Vec2 point) const {
    for (const Letter& letter : letters) {
        if (letter.link >= 0 && CellOf(letter).Contains(point)) return links[letter.link];
    }
    return {};
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint) const {
    // Ink may reach outside a letter's cell, by its outline for one, so boxes are grown by a font
    // size before they are tested.
    const Vec2 overhang(fontSize, fontSize);
    const auto canShow = [&](const Rect& box) {
        return list.CanShow(toScreen, {box.min - overhang, box.max + overhang});
    };
    if (letters.empty() || fontSize <= 0 || paint.color.a <= 0 || !canShow(bounds)) return;

    // A limit above the number of letters is cut down, since first() must not go past the end of
    // the span.
    const int count =
        paint.visibleCharacters < 0 ? CharacterCount() : std::min(paint.visibleCharacters, CharacterCount());
    const auto shown = std::span(letters).first(count);
    LetterPainter painter(list, toScreen, paint, fontSize);
    // All the outlines lie below all the faces, or each would bite into the letter before it.
    for (const Letter& letter : shown) {
        if (paint.outline > 0 && canShow(CellOf(letter))) painter.AddOutline(letter);
    }
    for (const Letter& letter : shown) {
        if (canShow(CellOf(letter))) painter.AddFace(letter);
    }
}
