/*
 * Sizes and places UI objects, for everything in the Layout phase or for one subtree through
 * Rebuild. Both let each Arranger arrange and report a change, pass after pass, until nothing
 * moves. A LayoutGroup works downwards: it collects slots, has Place of the derived layout fill
 * them in, and writes them to the children. FitContent works upwards, sizing its object by what
 * the group or label on it prefers. KeepClear fits an object between two margins, and EmptyNote
 * only shows or hides a note.
 */
#include "engine/ui/layout.h"

#include <bit>

#include "engine/scene/engine.h"
#include "engine/scene/find.h"
#include "engine/ui/axis.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

REGISTER(LayoutGroup)
REGISTER(LineLayout)
REGISTER(Row)
REGISTER(Column)
REGISTER(Grid)
REGISTER(LayoutItem)
REGISTER(FitContent)
REGISTER(EmptyNote)
REGISTER(KeepClear)

namespace {

constexpr int kMostPasses = 12;      // two layouts that fight must not hold up the frame
constexpr float kTolerance = 0.01f;  // units; less is rounding

const PhaseHook hook(Phase::Layout, Layout::RebuildAll);

// Newest first: children are mostly newer than their parents, and sizes travel upwards.
void ArrangeUntilStill(std::span<Component* const> components) {
    std::vector<Arranger*> arrangers;
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if ((*component)->IsEnabled()) arrangers.push_back(dynamic_cast<Arranger*>(*component));
    }
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool changed = false;
        // The |= does not stop at the first change, so every arranger runs in each pass.
        for (Arranger* arranger : arrangers) changed |= arranger->Arrange();
        if (!changed) return;
    }
}

// Multiplying after each step makes the order count, so children that swap places give a different
// hash.
void AddToHash(std::size_t& hash, std::size_t value) { hash = (hash ^ value) * 0x100000001b3; }

void AddToHash(std::size_t& hash, Vec2 value) {
    AddToHash(hash, std::bit_cast<std::uint32_t>(value.x));
    AddToHash(hash, std::bit_cast<std::uint32_t>(value.y));
}

// From (0, 0) at the upper left to (1, 1) at the lower right.
Vec2 ShareOf(LayoutGroup::Align align) {
    // The values of Align must run row by row, three to a row: 5 is column 2 of row 1, which gives
    // (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2(static_cast<float>(index % 3), static_cast<float>(index / 3)) / 2;
}

float GrowthOf(const Object& child) {
    const Ref<LayoutItem> item = child.Get<LayoutItem>();
    return item ? item->grow : 0;
}

// Three lengths of 10 with a spacing of 2 give 34. A length of 0 gives the gaps alone, here 4, and
// no items give 0 instead of a negative gap.
float Span(int count, float length, float spacing) { return count > 0 ? count * (length + spacing) - spacing : 0; }

}  // namespace

void Layout::Rebuild(Ref<Object> object) {
    std::vector<Component*> components;
    for (const Ref<Arranger> arranger : object->GetAllInChildren<Arranger>()) {
        components.push_back(arranger.As<Component>().Get());
    }
    ArrangeUntilStill(components);
}

void Layout::RebuildAll() {
    // Canvases come first, since the sizes below them depend on theirs.
    for (Component* canvas : ComponentIndex::Of<Canvas>().All()) static_cast<Canvas*>(canvas)->FitToScreen();
    ArrangeUntilStill(ComponentIndex::Of<Arranger>().All());
}

std::vector<LayoutGroup::Slot> LayoutGroup::Slots() const {
    std::vector<Slot> slots;
    slots.reserve(object->ChildCount());
    for (Object* child : object->ChildSpan()) {
        if (!child->IsActiveSelf() || !child->HasRect()) continue;
        const Ref<LayoutItem> item = child->Get<LayoutItem>();
        // A slot begins with the child's present size. LineLayout keeps it unless the child
        // stretches or grows; Grid replaces it with the cell.
        if (!item || !item->ignore) slots.push_back({child, {}, child->Size()});
    }
    return slots;
}

Vec2 LayoutGroup::TotalPadding() const { return padding * 2 + Vec2(padLeft + padRight, padTop + padBottom); }
Vec2 LayoutGroup::InnerSize() const { return object->Size() - TotalPadding(); }
Vec2 LayoutGroup::PreferredSize() const { return ContentSize(Slots()) + TotalPadding(); }

Vec2 LayoutGroup::AlignedCorner(Vec2 size) const {
    // Counted downwards from the upper left. Something 40 wide in an inner width of 100 starts 30
    // in when centred. If it is wider than the room the difference is negative, and it sticks out
    // on both sides.
    return padding + Vec2(padLeft, padTop) + (InnerSize() - size) * ShareOf(align);
}

bool LayoutGroup::Arrange() {
    std::vector<Slot> slots = Slots();
    Place(slots);
    std::size_t hash = 1;
    bool resizes = false;
    for (const Slot& slot : slots) {
        AddToHash(hash, slot.child->Serial());
        AddToHash(hash, slot.corner);
        AddToHash(hash, slot.size);
        resizes |= slot.size != slot.child->Size();
    }
    // The hash stands for the arrangement written last. A child resized by others is put back at
    // once, but one that was only moved stays where it is until the arrangement changes, so its
    // position can be animated.
    if (std::exchange(applied, hash) == hash && !resizes) return false;

    for (const Slot& slot : slots) {
        const Vec2 pivot = slot.child->GetRect().pivot;
        // Corners count downwards while positions count upwards from the parent's upper left,
        // hence the minus signs. A corner at (10, 20) with size (100, 40) and a central pivot
        // gives (60, -40).
        const Vec2 position(slot.corner.x + slot.size.x * pivot.x, -slot.corner.y - slot.size.y * (1 - pivot.y));
        slot.child->SetRect({{0, 1}, {0, 1}, pivot, position, slot.size});
    }
    return true;
}

Vec2 LineLayout::ContentSize(const std::vector<Slot>& slots) const {
    const bool vertical = IsVertical();
    Vec2 size;
    for (const Slot& slot : slots) {
        Along(size, vertical) += Along(slot.size, vertical);
        // Across the line the largest child counts; along it the lengths add up.
        Along(size, !vertical) = std::max(Along(size, !vertical), Along(slot.size, !vertical));
    }
    Along(size, vertical) += Span(static_cast<int>(slots.size()), 0, spacing);
    return size;
}

void LineLayout::Resize(std::vector<Slot>& slots) const {
    const bool vertical = IsVertical();
    const Vec2 inner = InnerSize();
    // What is left for growing children once gaps and fixed children are taken off. With 300
    // units, three children, a spacing of 10 and one fixed at 80, 200 remain: growths of 1 and 3
    // receive 50 and 150.
    float spare = Along(inner, vertical) - Span(static_cast<int>(slots.size()), 0, spacing);
    float totalGrowth = 0;
    for (const Slot& slot : slots) {
        const float growth = share ? 1 : GrowthOf(*slot.child);
        totalGrowth += growth;
        if (growth <= 0) spare -= Along(slot.size, vertical);
    }
    for (Slot& slot : slots) {
        if (stretch) Along(slot.size, !vertical) = Along(inner, !vertical);
        if (totalGrowth <= 0) continue;
        const float growth = share ? 1 : GrowthOf(*slot.child);
        // When the fixed children already overflow, growing ones shrink to 0 instead of a negative
        // length.
        if (growth > 0) Along(slot.size, vertical) = std::max(spare, 0.f) * growth / totalGrowth;
    }
}

void LineLayout::Place(std::vector<Slot>& slots) const {
    const bool vertical = IsVertical();
    // Has to come first, because the starting point below depends on the final lengths.
    Resize(slots);
    float cursor = Along(AlignedCorner(ContentSize(slots)), vertical);
    for (Slot& slot : slots) {
        // Aligns each child across the line by its own size; the value along the line is then
        // replaced by the cursor.
        slot.corner = AlignedCorner(slot.size);
        Along(slot.corner, vertical) = cursor;
        cursor += Along(slot.size, vertical) + spacing;
    }
}

Vec2 Grid::Cell(const std::vector<Slot>& slots) const {
    // A cell size of zero means that the first child's size serves for all.
    return cellSize == Vec2() && !slots.empty() ? slots.front().size : cellSize;
}

int Grid::ColumnCount(Vec2 cell) const {
    if (columns > 0) return columns;
    // The last cell needs no gap, so one spacing is added to the width: 320 units hold three cells
    // of 100 with gaps of 10, as 330 / 110 is 3. The tolerance keeps rounding from losing a
    // column, and the inner maximum keeps the divisor above zero.
    return std::max(1, FloorToInt((InnerSize().x + spacing.x + kTolerance) / std::max(cell.x + spacing.x, 1.f)));
}

Vec2 Grid::ContentSize(const std::vector<Slot>& slots) const {
    const Vec2 cell = Cell(slots);
    const int count = static_cast<int>(slots.size());
    const int perRow = ColumnCount(cell);
    // Unless rows are aligned one by one, the full number of columns is reserved, so a lone child
    // sits where it would in a full row.
    const int usedColumns = alignEachRow ? std::min(count, perRow) : perRow;
    // Rows are rounded up: 7 children at 3 to a row take 3.
    return {Span(usedColumns, cell.x, spacing.x), Span((count + perRow - 1) / perRow, cell.y, spacing.y)};
}

void Grid::Place(std::vector<Slot>& slots) const {
    const Vec2 cell = Cell(slots);
    const Vec2 block = ContentSize(slots);
    const int count = static_cast<int>(slots.size());
    const int perRow = ColumnCount(cell);
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // A short last row is measured by its own children: of 7 in rows of 3, the last row is one
        // cell wide.
        const float width = alignEachRow ? Span(std::min(perRow, count - row * perRow), cell.x, spacing.x) : block.x;
        const Vec2 steps(static_cast<float>(index % perRow), static_cast<float>(row));
        slots[index].corner = AlignedCorner({width, block.y}) + steps * (cell + spacing);
        slots[index].size = cell;
    }
}

float FitContent::Limited(Vec2 wanted, bool vertical) const {
    // Later limits win over earlier ones. A wanted 50 with a minimum of 80 and a maximum of 60
    // gives 60, and fillParent can still raise that to the parent's length.
    float length = std::max(Along(wanted, vertical), Along(minSize, vertical));
    if (Along(maxSize, vertical) > 0) length = std::min(length, Along(maxSize, vertical));
    const Ref<Object> parent = object->Parent();
    if (!parent) return length;
    if (!vertical && leaveFree > 0) length = std::min(length, std::max(parent->Size().x - leaveFree, 1.f));
    return fillParent ? std::max(length, Along(parent->Size(), vertical)) : length;
}

bool FitContent::Arrange() {
    const Vec2 present = object->Size();
    Vec2 size = present;
    // A layout group on the object takes precedence over a label.
    if (const Ref<LayoutGroup> group = object->Get<LayoutGroup>()) {
        const Vec2 wanted = group->PreferredSize();
        if (width) size.x = Limited(wanted, false);
        if (height) size.y = Limited(wanted, true);
    } else if (const Ref<Label> label = object->Get<Label>()) {
        // The extra unit keeps rounding from wrapping the last word.
        if (width) size.x = Limited(label->PreferredSize() + Vec2(1, 0), false);
        // Uses the width settled just above, since wrapping decides the height.
        if (height) size.y = Limited(label->PreferredSize(size.x), true);
    }
    if (Distance(size, present) < kTolerance) return false;
    object->SetSize(size);
    return true;
}

// Shrinks an object that is too tall for the room between the margins, then shifts it up or down
// into that room. The place it had of its own accord is kept in home, and each run starts from
// there, so it goes back once there is room.
bool KeepClear::Arrange() {
    const Ref<Object> parent = object->Parent();
    if (!parent || !object->HasRect()) return false;
    const Vec3 present = object->Scale();
    const Vec2 at = object->AnchoredPosition();
    if (placed) {
        // A scale of 1 is accepted too, so an object that was reset is fitted again.
        const bool ownScale = present == Vec3::All(scale) || present == Vec3::All(1);
        if (!ownScale) return false;                          // being popped open: its scale is not ours
        if (Distance(at, position) >= kTolerance) home = at;  // moved by its own screen: that is where it belongs
    } else {
        // The first reading of home waits until the object has its full scale.
        if (present != Vec3::All(1)) return false;
        home = at;
    }

    // In the parent's units, measured downwards from its centre.
    const float room = parent->Size().y;
    const float height = object->Size().y;
    const float free = room - clearTop - clearBottom;
    const float wanted = height + overhang;
    // With 850 free, a height of 900 and an overhang of 100, the scale is 0.85. The lower bound of
    // 1 keeps it above zero when the margins take up all the room.
    const float fit = wanted > free && wanted > 0 ? std::max(free, 1.f) / wanted : 1.f;
    const Rect own = object->LocalBounds();
    const float below = -own.min.y * fit, above = own.max.y * fit;  // of the pivot
    float centre = -home.y;
    // The overhang lies above the object and shrinks with it.
    const float top = centre - above - overhang * fit, bottom = centre + below;
    if (top < -room / 2 + clearTop) {
        // In a room of 1000 with 100 kept clear, the limit is -400; a top at -430 moves down by
        // 30.
        centre += -room / 2 + clearTop - top;
    } else if (bottom > room / 2 - clearBottom) {
        // Moves up no further than the space above allows, so mending the bottom does not push the
        // top past its margin.
        centre -= std::min(bottom - (room / 2 - clearBottom), top - (-room / 2 + clearTop));
    }
    const Vec2 next(home.x, -centre);

    // Also compares with what the object holds now, so a reset scale or a new position is
    // corrected even if the result is the same as last time.
    const bool changed =
        !placed || std::abs(fit - scale) >= 1e-4f || present != Vec3::All(fit) || Distance(next, at) >= kTolerance;
    placed = true;
    scale = fit;
    position = next;
    if (!changed) return false;
    object->SetScale(fit);
    object->SetAnchoredPosition(next);
    return true;
}

void EmptyNote::OnLateFrame() {
    // Inactive children do not count, and a list without children passes as well, because none_of
    // is true for an empty range.
    if (list && note) note->SetActive(!waiting && std::ranges::none_of(list->ChildSpan(), &Object::IsActiveSelf));
}
