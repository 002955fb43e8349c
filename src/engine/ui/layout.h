// Rows, columns, grids and objects that take the size of their content.
//
// They act at the end of the frame, and only when a size, a setting or the list of active children has changed; until
// then a child may be moved freely. A child's scale does not count. A disabled layout leaves its children alone.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

class Layout {
public:
    // Lays out an object and all below it now, for code that needs the sizes or places at once.
    static void Rebuild(Ref<Object> object);
    static void RebuildAll();
};

// A component that sets rectangles. All are asked again until none has anything left to change.
class Arranger {
public:
    virtual ~Arranger() = default;
    // True when it changed something.
    virtual bool Arrange() = 0;
};

// Places its active children that have a rectangle, in sibling order.
class LayoutGroup : public Component, public Arranger {
public:
    NESTED_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

    Align align = Align::Center;
    Vec2 padding;                                                // left and right, top and bottom
    float padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;  // added to `padding`; may be negative

    // What the children and the padding need.
    Vec2 PreferredSize() const;

    DESCRIBE(LayoutGroup, Component, FIELDS(align, padding, padLeft, padTop, padRight, padBottom))

protected:
    struct Slot {
        Object* child;
        Vec2 corner;  // the upper left, measured right and down from that of the group
        Vec2 size;
    };
    // The children with their present sizes.
    std::vector<Slot> Slots() const;
    Vec2 InnerSize() const;
    // Where a block of this size begins, by `align`.
    Vec2 AlignedCorner(Vec2 size) const;

private:
    virtual Vec2 ContentSize(const std::vector<Slot>& slots) const = 0;
    virtual void Place(std::vector<Slot>& slots) const = 0;
    bool Arrange() override;
    void OnEnable() override { applied = 0; }
    Vec2 TotalPadding() const;

    std::size_t applied = 0;  // a hash of the slots that were last given to the children
};

class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool stretch = false;  // children take the whole height of a row, or the whole width of a column
    bool share = false;    // children divide the length equally, as tabs do

    DESCRIBE(LineLayout, LayoutGroup, FIELDS(spacing, stretch, share))

private:
    virtual bool IsVertical() const = 0;
    Vec2 ContentSize(const std::vector<Slot>& slots) const override;
    void Place(std::vector<Slot>& slots) const override;
    void Resize(std::vector<Slot>& slots) const;
};

// Left to right.
class Row : public LineLayout {
public:
    DESCRIBE(Row, LineLayout)

private:
    bool IsVertical() const override { return false; }
};

// Top to bottom.
class Column : public LineLayout {
public:
    DESCRIBE(Column, LineLayout)

private:
    bool IsVertical() const override { return true; }
};

// Rows of equal cells, from the upper left.
class Grid : public LayoutGroup {
public:
    Vec2 cellSize;  // zero: that of the first child
    Vec2 spacing;
    int columns = 0;            // 0: as many as fit
    bool alignEachRow = false;  // a row that is not full follows `align`, as a handful of rewards should

    DESCRIBE(Grid, LayoutGroup, FIELDS(cellSize, spacing, columns, alignEachRow))

private:
    Vec2 ContentSize(const std::vector<Slot>& slots) const override;
    void Place(std::vector<Slot>& slots) const override;
    Vec2 Cell(const std::vector<Slot>& slots) const;
    int ColumnCount(Vec2 cell) const;
};

// A child's wishes to the layout of its parent.
class LayoutItem : public Component {
public:
    bool ignore = false;  // keeps its own place
    float grow = 0;       // its share of the length that the others of a row or column leave

    DESCRIBE(LayoutItem, Component, FIELDS(ignore, grow))
};

// Sizes its object to the object's own Row, Column, Grid or Label. The pivot stays where it is.
class FitContent : public Component, public Arranger {
public:
    bool width = false, height = false;
    Vec2 minSize;
    Vec2 maxSize;             // 0 on an axis is no limit
    float leaveFree = 0;      // above 0, the width stops this far short of the parent's
    bool fillParent = false;  // never smaller than the parent

    DESCRIBE(FitContent, Component, FIELDS(width, height, minSize, maxSize, leaveFree, fillParent))

private:
    float Limited(Vec2 wanted, bool vertical) const;
    bool Arrange() override;
};

// Keeps a panel anchored at the centre of its parent, and what sticks out above it (a title ribbon), clear of the
// parent's edges: `clearTop` units below its top, where the bars of a screen or a run lie, and `clearBottom` above its
// bottom. It moves the panel down or up as far as that takes and, on a screen too short for it, scales it down as well.
// While somebody else scales the panel (a tween that pops it open) it is left alone; a place that its screen gives it
// is where it starts from.
class KeepClear : public Component, public Arranger {
public:
    float clearTop = 0, clearBottom = 0;
    float overhang = 0;  // above its top edge

    DESCRIBE(KeepClear, Component, FIELDS(clearTop, clearBottom, overhang))

private:
    bool Arrange() override;
    void OnEnable() override { placed = false; }

    bool placed = false;  // the two below are what it set last
    float scale = 1;
    Vec2 position;
    Vec2 home;  // where the panel stands when nothing needs moving
};

// Keeps a note active for as long as a list has no active child, once the list is known: while its items are still on
// their way, an empty list says nothing.
class EmptyNote : public Component {
public:
    Ref<Object> list, note;
    bool waiting = false;  // the list's items are not known yet

    DESCRIBE(EmptyNote, Component, FIELDS(list, note, waiting))

private:
    void OnLateFrame() override;
};
