/*
 * Turns the frame's input events into calls on components, during the input phase. Presses, moves
 * and releases share one `touch`, so one pointer is followed at a time, from Press through Move to
 * Release. The press goes to a receiver fixed at the start, while the owner of a drag is chosen
 * later, by walking up from the hit object once the direction of travel is known. Wheel events go
 * to a scroll view, and keys and text to the focused input field.
 */
#include "engine/ui/pointer.h"

#include "engine/base/game_static.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shown_objects.h"

REGISTER(PointerEvents)

namespace {

using Claim = DragHandler::Claim;

constexpr float kDragThreshold = 10;  // pixels

// One touch, from the press to the release.
struct Touch {
    // Stays true for the rest of the touch, even when nobody wanted the drag, so the choice is
    // made once.
    bool held = false;
    bool dragDecided = false;
    PointerEvent event;
    Ref<Object> hit, pressed, dragged;
};
GameStatic<Touch> touch;

// An empty receiver is allowed and gets nothing, so callers need not check whether there is a
// press or a drag. Whether a component runs is asked just before its turn, as an earlier handler
// may have switched it off.
template <class Handler>
void Send(Ref<Object> receiver, void (Handler::*step)(const PointerEvent&)) {
    if (!receiver) return;
    for (const Ref<Component> component : receiver->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsRunning()) RunGuarded(component.Get(), [&] { (handler->*step)(touch->event); });
    }
}

// The comparison relies on Claim being declared from weakest to strongest.
Claim ClaimOf(const Object& object, Vec2 direction) {
    Claim strongest = Claim::Never;
    for (const auto& component : object.Components()) {
        const auto* handler = dynamic_cast<DragHandler*>(component.get());
        if (handler && component->IsRunning()) strongest = std::max(strongest, handler->ClaimDrag(direction));
    }
    return strongest;
}

// The nearest object claiming AfterThreshold or more wins, else the nearest that said
// IfNobodyElse. A drag of (2, 12) on a horizontal list inside a vertical one passes the inner list
// by and goes to the outer.
std::pair<Ref<Object>, Claim> DragClaimant(Vec2 direction) {
    Ref<Object> fallback;
    for (Ref<Object> object = touch->hit; object; object = object->Parent()) {
        const Claim claim = ClaimOf(*object, direction);
        if (claim >= Claim::AfterThreshold) return {object, claim};
        if (claim == Claim::IfNobodyElse && !fallback) fallback = object;
    }
    return {fallback, Claim::IfNobodyElse};
}

void DecideDrag() {
    const Vec2 travelled = touch->event.position - touch->event.pressPosition;
    const auto [claimant, claim] = DragClaimant(travelled);
    // Until the threshold is passed, each move asks again with the whole travel, so the direction
    // may still change.
    if (claim != Claim::AtOnce && travelled.Length() < kDragThreshold) return;
    touch->dragDecided = true;
    touch->dragged = claimant;
    if (!claimant) return;
    // The pixels spent reaching the threshold count too, so the dragged thing does not lag behind
    // the finger.
    touch->event.delta = travelled;
    // Clearing `pressed` is what prevents a click on release. An object that takes both the press
    // and the drag keeps its press, and can still be clicked.
    if (touch->pressed != claimant) Send(std::exchange(touch->pressed, {}), &PressHandler::OnPointerUp);
    Send(claimant, &DragHandler::OnBeginDrag);
}

void Move(Vec2 position) {
    if (!touch->held || position == touch->event.position) return;
    touch->event.delta = position - touch->event.position;
    touch->event.position = position;
    if (!touch->dragDecided) DecideDrag();
    Send(touch->dragged, &DragHandler::OnDrag);
}

void EndTouch(bool clicks) {
    touch->held = false;
    Send(touch->pressed, &PressHandler::OnPointerUp);
    if (clicks) Send(touch->pressed, &PressHandler::OnClick);
    Send(touch->dragged, &DragHandler::OnEndDrag);
}

void Release(Vec2 position) {
    if (!touch->held) return;
    // The last stretch of travel is delivered first, and may itself begin a drag that takes the
    // press away.
    Move(position);
    EndTouch(touch->pressed == Pointer::ReceiverAt(position));
}

// Every running list from the hit object upwards stops, so a touch halts a list that is still
// coasting.
void StopListsUnder(Ref<Object> hit) {
    for (; hit; hit = hit->Parent()) {
        if (ScrollView* view = RunningOn<ScrollView>(*hit)) view->StopMovement();
    }
}

void Press(Vec2 position) {
    if (touch->held) EndTouch(false);  // the release was lost, outside the window perhaps
    const std::vector<ShownObject> shown = ShownObjects();
    const Ref<Object> hit = HitAmong(shown, position);
    touch =
        Touch{.held = true, .event = {position, position, {}}, .hit = hit, .pressed = ArrivedReceiverOf(shown, hit)};
    const Ref<InputField> field = InputField::Focused();
    // Pressing the focused field itself keeps its focus; a press anywhere else, even on nothing,
    // ends it.
    if (field && field->object != touch->pressed) RunGuarded(field.Get(), [&] { field->Unfocus(); });
    StopListsUnder(hit);
    Send(touch->pressed, &PressHandler::OnPointerDown);
}

// The nearest vertical list has the wheel before a nearer horizontal one, so that a page never gets stuck on a row.
void TurnWheel(Vec2 position, float notches) {
    ScrollView* chosen = nullptr;
    for (Ref<Object> object = Pointer::HitAt(position); object; object = object->Parent()) {
        ScrollView* view = RunningOn<ScrollView>(*object);
        if (!view || view->wheelStep == 0) continue;
        if (!chosen || (view->vertical && !chosen->vertical)) chosen = view;
    }
    if (chosen) chosen->ScrollByWheel(notches);
}

void Dispatch(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: return Press(event.position);
        case InputEvent::Kind::PointerMove: return Move(event.position);
        case InputEvent::Kind::PointerUp: return Release(event.position);
        case InputEvent::Kind::Wheel: return TurnWheel(event.position, event.notches);
        case InputEvent::Kind::Key:
        case InputEvent::Kind::Text:
            if (const Ref<InputField> field = InputField::Focused()) field->Type(event);
    }
}

void DispatchAll() {
    for (const InputEvent& event : Input::Events()) RunGuarded(nullptr, [&] { Dispatch(event); });
}
const PhaseHook hook(Phase::Input, DispatchAll);

void CallAt(const Calls& calls, const PointerEvent& event) { calls(ValueToText(TypeOf<Vec2>(), &event.position)); }

}  // namespace

Ref<Object> Pointer::HitAt(Vec2 position) { return HitAmong(ShownObjects(), position); }
Ref<Object> Pointer::ReceiverAt(Vec2 position) {
    const std::vector<ShownObject> shown = ShownObjects();
    return ArrivedReceiverOf(shown, HitAmong(shown, position));
}

void PointerEvents::OnPointerDown(const PointerEvent& event) { CallAt(onDown, event); }
void PointerEvents::OnPointerUp(const PointerEvent& event) { CallAt(onUp, event); }
void PointerEvents::OnClick(const PointerEvent& event) { CallAt(onClick, event); }
void PointerEvents::OnBeginDrag(const PointerEvent& event) { CallAt(onBeginDrag, event); }
void PointerEvents::OnDrag(const PointerEvent& event) { CallAt(onDrag, event); }
void PointerEvents::OnEndDrag(const PointerEvent& event) { CallAt(onEndDrag, event); }

Claim PointerEvents::ClaimDrag(Vec2) const {
    // Actions on onDrag need the first pixels, as a stick does. With only begin or end actions,
    // the drag waits for the threshold.
    if (!onDrag.list.empty()) return Claim::AtOnce;
    return onBeginDrag.list.empty() && onEndDrag.list.empty() ? Claim::Never : Claim::AfterThreshold;
}
