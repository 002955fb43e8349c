/*
 * Reads the map that describes a UI rectangle into a UiRect. The entries are first gathered in any
 * order; only then are the pivot and the margins worked out, because the margins depend on the
 * final anchors and pivot. Unknown names and wrong counts fail at the node that holds them.
 */
#include "engine/data/rect_reader.h"

#include "engine/data/value_reader.h"

namespace {

Rect NamedAnchors(const Node& node) {
    static constexpr std::pair<std::string_view, Rect> kAnchors[] = {
        {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
        {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},           {"fill-x", {{0, .5f}, {1, .5f}}},  {"fill-y", {{.5f, 0}, {.5f, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}},
    };
    for (const auto& [name, anchors] : kAnchors) {
        if (name == node.text) return anchors;
    }
    node.Fail("there is no anchor " + node.text);
}

// One, two or four numbers, repeated to make four.
Rect ReadFour(const Node& node) {
    const auto numbers = node.IsList() ? ReadAs<std::vector<float>>(node) : std::vector{ReadAs<float>(node)};
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) node.Fail("one, two or four numbers were expected");
    // The remainder repeats short lists: [8] gives 8, 8, 8, 8 and [8, 4] gives 8, 4, 8, 4.
    return {{numbers[0], numbers[1 % count]}, {numbers[2 % count], numbers[3 % count]}};
}

Rect ReadAnchors(const Node& node) { return node.IsText() ? NamedAnchors(node) : ReadFour(node); }

}  // namespace

UiRect ReadRect(const Node& node) {
    if (!node.IsMap()) node.Fail("a rect is a map");
    UiRect rect;
    std::optional<Vec2> pivot;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (const Node& item : node.items) {
        if (item.IsNull()) continue;
        if (item.key == "anchor") {
            const Rect anchors = ReadAnchors(item);
            std::tie(rect.anchorMin, rect.anchorMax) = std::tie(anchors.min, anchors.max);
        } else if (item.key == "pivot") {
            // A pivot may be a name or numbers; the centre makes one point of them, so "top-left"
            // is (0, 1).
            pivot = ReadAnchors(item).Center();
        } else if (item.key == "at") {
            rect.position = ReadAs<Vec2>(item);
        } else if (item.key == "size") {
            rect.size = ReadAs<Vec2>(item);
        } else if (item.key == "margin") {
            const Rect margin = ReadFour(item);
            // Margins are written left, top, right, bottom; the Rect merely carries the four
            // numbers.
            std::tie(left, top, right, bottom) = std::tie(margin.min.x, margin.min.y, margin.max.x, margin.max.y);
        } else {
            item.Fail("a rect has no " + item.key);
        }
    }
    const Node* anchor = node.Find("anchor");
    // A written pivot wins. Otherwise a named anchor sets it to the middle of the anchors, (1, 1)
    // for "top-right", while anchors in numbers keep the default.
    rect.pivot = pivot.value_or(anchor && anchor->IsText() ? (rect.anchorMin + rect.anchorMax) / 2 : rect.pivot);
    // Different anchors stretch this axis, so the size is what is added to the span between them
    // and replaces a written one. Margins of 10 left and 30 right give -40, and with the pivot at
    // .5 the position moves by -10. Without stretching, the margins have no effect.
    if (rect.anchorMin.x != rect.anchorMax.x) {
        rect.size.x = -left - right;
        rect.position.x += Mix(left, -right, rect.pivot.x);
    }
    if (rect.anchorMin.y != rect.anchorMax.y) {
        // Y grows upwards, so the bottom margin plays the part of the left one.
        rect.size.y = -bottom - top;
        rect.position.y += Mix(bottom, -top, rect.pivot.y);
    }
    return rect;
}
