/*
 * Moves a content object within its viewport by drag, wheel, momentum or direct placement, and
 * ties a scrollbar to it. Every path ends in the content's anchored position, and Range() gives
 * the limits that position may take. Drag events place the content directly; OnLateFrame then
 * measures its speed during a drag, or else plays out the wheel or the momentum. Scrollbar keeps
 * no position of its own: it reads and sets the view's normalized one.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/ui/axis.h"

REGISTER(ScrollView)
REGISTER(Scrollbar)

namespace {

constexpr float kRestingSpeed = 25;        // units a second; anything slower stops
constexpr float kSpringRate = 14;          // a second
constexpr float kWheelRate = 18;           // a second
constexpr float kVelocityFollowRate = 20;  // a second; how quickly a drag's speed replaces the earlier one
constexpr float kRubberStiffness = 0.55f;
constexpr float kSettledDistance = 0.5f;  // units
constexpr float kRoundingError = 0.01f;   // units
constexpr float kShortestHandle = 0.08f;  // of its track

Vec2 ClampInto(Vec2 point, const Rect& range) {
    return {std::clamp(point.x, range.min.x, range.max.x), std::clamp(point.y, range.min.y, range.max.y)};
}

// How far the content follows a pull past its end: never as far as the viewport is long.
float Rubber(float pull, float viewLength) {
    // For a viewport of 400, a pull of 100 moves the content about 48, and a pull of 1000 about
    // 232.
    if (viewLength <= 0) return 0;
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewLength + 1)), pull);
}

// The part of a gap that is closed in that time; all of it once it is too small to see.
float EasedStep(float gap, float rate, float seconds) {
    // The exponential makes the motion the same at any frame rate: two half steps close as much as
    // one whole step.
    return std::abs(gap) < kSettledDistance ? gap : gap * (1 - std::exp(-rate * seconds));
}

}  // namespace

Ref<Object> ScrollView::Viewport() const { return content->Parent(); }

Vec2 ScrollView::HiddenSize() const {
    const Vec2 excess = content->Size() - Viewport()->Size();
    return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

// The limits of the anchored position, found by shifting the present one by what separates the
// content's corner from where it should rest. With content 1000 long in a view of 400, `slack` is
// 0 and the range spans 600. With content 300 long, the range is one point, and the slack of 100
// is divided by the pivot.
Rect ScrollView::Range() const {
    const Rect view = Viewport()->LocalBounds();
    const UiRect rect = content->GetRect();
    // Content that is smaller than the viewport rests where its pivot says.
    const Vec2 slack = view.Size() - content->Size() + HiddenSize();
    const Vec2 corner = content->LocalPosition().XY() + content->LocalBounds().min;
    const Vec2 highest = rect.position + (view.min + slack * rect.pivot - corner);
    Rect range{highest - HiddenSize(), highest};
    // An axis that does not scroll is limited to its present place, so clamping never moves it.
    if (!horizontal) range.min.x = range.max.x = rect.position.x;
    if (!vertical) range.min.y = range.max.y = rect.position.y;
    return range;
}

// Runs from 0 at Range().max to 1 at Range().min, and goes beyond them while the content is pulled
// past an end.
Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 travelled = Range().max - content->AnchoredPosition();
    const Vec2 hidden = OnAxes(HiddenSize());
    return {hidden.x > 0 ? travelled.x / hidden.x : 0, hidden.y > 0 ? travelled.y / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetHorizontalPosition(position.x);
    SetVerticalPosition(position.y);
}

void ScrollView::SetAxisPosition(bool yAxis, float position) {
    if (!(yAxis ? vertical : horizontal) || std::isnan(position)) return;
    // The range depends on the content's size, which a layout would otherwise update only at the
    // end of the frame.
    Layout::Rebuild(content);
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    Along(place, yAxis) = Mix(Along(range.max, yAxis), Along(range.min, yAxis), position);
    content->SetAnchoredPosition(place);
    // Only this axis stops; the other may go on coasting.
    Along(velocity, yAxis) = 0;
    Along(wheelDistance, yAxis) = 0;
}

void ScrollView::CenterOn(Ref<Object> item) {
    Layout::Rebuild(content);
    // Local places are added up, since the list may still be scaled to nothing.
    Vec2 center = item->LocalBounds().Center();
    // The item must lie below the viewport, since the climb ends only there. The content's own
    // position is included, which gives the centre in the viewport's space.
    for (Ref<Object> step = item; step != Viewport(); step = step->Parent()) center += step->LocalPosition().XY();
    const Vec2 wanted = content->AnchoredPosition() + Viewport()->LocalBounds().Center() - center;
    content->SetAnchoredPosition(ClampInto(wanted, Range()));
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = {};
    wheelDistance = {};
}

void ScrollView::ScrollByWheel(float notches) {
    if (dragging) return;
    velocity = {};
    // Notches add up, so quick turns go further. A view that scrolls both ways uses the wheel
    // vertically.
    wheelDistance += (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * wheelStep;
}

DragHandler::Claim ScrollView::ClaimDrag(Vec2 direction) const {
    if (!content) return Claim::Never;
    const bool along = std::abs(direction.y) > std::abs(direction.x) ? vertical : horizontal;
    // A drag across the view's axis is left to any parent that wants it more.
    return along ? Claim::AfterThreshold : Claim::IfNobodyElse;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    dragging = true;
    dragPosition = lastPosition = content->AnchoredPosition();
    dragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    // The travel is in screen pixels and becomes viewport units here. `dragPosition` follows the
    // finger without the rubber, which is worked out afresh each time; feeding the softened place
    // back in would soften it again and again.
    dragPosition += OnAxes(Viewport()->LocalToWorld().Inverse().Direction(event.delta));
    const Vec2 inside = ClampInto(dragPosition, Range());
    const Vec2 pull = elastic ? dragPosition - inside : Vec2();
    const Vec2 view = Viewport()->Size();
    content->SetAnchoredPosition(inside + Vec2(Rubber(pull.x, view.x), Rubber(pull.y, view.y)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (std::exchange(dragging, false)) dragEnded();
}

// The pointer sends nothing to a component that is not running, so a drag under way must be ended
// here. The exchange in OnEndDrag keeps dragEnded from firing twice.
void ScrollView::OnDisable() {
    StopMovement();
    OnEndDrag({});
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::Delta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        const Vec2 position = content->AnchoredPosition();
        // Measured every frame, not at each event, so a finger that rests before letting go lets
        // the speed die down.
        velocity =
            Lerp(velocity, (position - std::exchange(lastPosition, position)) / seconds, kVelocityFollowRate * seconds);
    } else if (IsWheeling()) {
        FollowWheel(seconds);
    } else {
        Coast(seconds);
    }
}

void ScrollView::FollowWheel(float seconds) {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 gap = ClampInto(position + wheelDistance, Range()) - position;
    const Vec2 step(EasedStep(gap.x, kWheelRate, seconds), EasedStep(gap.y, kWheelRate, seconds));
    content->SetAnchoredPosition(position + step);
    // Distance beyond the end is dropped. With 100 to go but room for 60, a frame of 1/60 s moves
    // about 16 and leaves 44.
    wheelDistance = gap - step;
}

void ScrollView::Coast(float seconds) {
    // `deceleration` is the part of the speed that is left after one second.
    velocity = OnAxes(velocity) * std::pow(deceleration, seconds);
    Vec2 position = content->AnchoredPosition() + velocity * seconds;
    const Vec2 inside = ClampInto(position, Range());
    for (const bool yAxis : {false, true}) {
        const float gap = Along(inside, yAxis) - Along(position, yAxis);
        if (std::abs(gap) < kRoundingError) continue;
        // Past an end, an elastic view springs back while its speed dies quickly; any other is put
        // at the end and stopped.
        Along(position, yAxis) += elastic ? EasedStep(gap, kSpringRate, seconds) : gap;
        Along(velocity, yAxis) *= elastic ? std::exp(-2 * kSpringRate * seconds) : 0;
    }
    if (velocity.Length() < kRestingSpeed) velocity = {};
    content->SetAnchoredPosition(position);
}

float Scrollbar::Value() const { return Along(view->NormalizedPosition(), vertical); }

void Scrollbar::SetValue(float value) {
    vertical ? view->SetVerticalPosition(value) : view->SetHorizontalPosition(value);
}

// Content of 1000 with 600 hidden gives 0.4. Zero means there is nothing to scroll, which also
// makes ClaimDrag refuse.
float Scrollbar::HandleShare() const {
    const float hidden = Along(view->HiddenSize(), vertical);
    if (hidden < 1) return 0;
    return std::max(1 - hidden / Along(view->content->Size(), vertical), kShortestHandle);
}

bool Scrollbar::Arrange() {
    if (!handle || !view || !view->content) return false;
    const float share = HandleShare();
    // At value 0.5 and share 0.4 the handle covers 0.3 to 0.7. The clamp keeps it on its track
    // while the content is pulled past an end.
    const float from = Clamp01(Value()) * (1 - share);
    AnchorAlong(*handle, vertical, from, from + share);
    return false;  // nothing depends on the handle, so a scrolling list needs no second pass
}

DragHandler::Claim Scrollbar::ClaimDrag(Vec2) const {
    return handle && view && HandleShare() > 0 ? Claim::AtOnce : Claim::Never;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!handle) return;  // it then shares the object, and so the drags, of its view
    const float half = HandleShare() / 2;
    // The reverse of Arrange: the handle's middle goes to the pointer. With share 0.4, pointing at
    // 0.2 of the track gives 0 and at 0.8 gives 1.
    SetValue(InverseLerp(half, 1 - half, FractionAlong(*handle->Parent(), vertical, event.position)));
}
