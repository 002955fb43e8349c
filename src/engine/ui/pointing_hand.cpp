#include "engine/ui/pointing_hand.h"

#include <algorithm>
#include <vector>

#include "engine/base/game_static.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

REGISTER(PointingHand)

// Every enabled hand, in the order they were enabled, and a counter of the turns at which they were shown.
struct PointingHands {
    static inline GameStatic<std::vector<Ref<PointingHand>>> enabled;
    static inline GameStatic<std::int64_t> turns;

    // A hand shows when its object is active and not scaled flat, as the tutorial hides one by its scale.
    static bool IsShown(const PointingHand& hand) {
        const Object& object = *hand.object;
        const Vec2 scale = object.WorldScale();
        return object.IsActive() && scale.x != 0 && scale.y != 0;
    }

    // Where it stands in its scene's tree, so that of hands shown together the one that reads first wins.
    static std::vector<int> PlaceOf(const Object& object) {
        std::vector<int> place;
        for (Ref<Object> at = &object; at; at = at->Parent()) place.push_back(at->SiblingIndex());
        std::ranges::reverse(place);
        return place;
    }

    static bool ComesFirst(const PointingHand& hand, const PointingHand& other) {
        if (hand.shownSince != other.shownSince) return hand.shownSince > other.shownSince;
        return PlaceOf(*hand.object) < PlaceOf(*other.object);
    }

    static void DrawOne() {
        std::erase_if(*enabled, [](const Ref<PointingHand>& hand) { return !hand; });
        PointingHand* drawn = nullptr;
        const std::int64_t turn = ++*turns;
        for (const Ref<PointingHand>& hand : *enabled) {
            if (!IsShown(*hand)) {
                hand->shownSince = 0;
                continue;
            }
            if (hand->shownSince == 0) hand->shownSince = turn;
            if (!drawn || ComesFirst(*hand, *drawn)) drawn = hand.Get();
        }
        for (const Ref<PointingHand>& hand : *enabled) {
            if (const Ref<Image> image = hand->object->Get<Image>()) image->SetEnabled(hand.Get() == drawn);
        }
    }
};

namespace {

// After the frame's steps have shown and hidden their hands, and before the layout.
const PhaseHook drawOneHand(Phase::Layout, PointingHands::DrawOne, -1);

}  // namespace

void PointingHand::OnEnable() { PointingHands::enabled->push_back(Ref<PointingHand>(this)); }

void PointingHand::OnDisable() {
    std::erase(*PointingHands::enabled, Ref<PointingHand>(this));
    if (const Ref<Image> image = object->Get<Image>()) image->SetEnabled(true);
}
