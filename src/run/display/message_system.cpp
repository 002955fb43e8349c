/*
 * Shows short texts in the world by reusing fixed rings of them instead of making one per hit.
 * Damage and shield texts go through Show, which fills the next text, fits it to the view and
 * activates it. Activation starts the text's DamageMessageTimer, which animates it and hides it
 * again. Drops take two steps: they are placed while hidden, then revealed in turn by
 * ShowPostBonus.
 */
#include "run/display/message_system.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/storage/prefs.h"
#include "run/display/short_number.h"
#include "run/run_prefs.h"

REGISTER(MessageSystem)
REGISTER(DamageMessageTimer)

void MessageSystem::OnCreate() {
    // The first living instance keeps the place; a later one does not replace it.
    if (!instance.IsAlive()) instance = this;
    canShowMsg = Prefs::GetInt(RunPrefs::kDamageTextsOff) == 0;
}

void MessageSystem::OnStart() {
    messagePool = MakeRing(damageMessage);
    messageShieldPool = MakeRing(shieldMessage);
    for (const Ref<Text> original : bonusReward) bonusRings.push_back(MakeRing(original));
}

MessageSystem::Ring MessageSystem::MakeRing(Ref<Text> original) {
    Ring ring;
    for (int i = 0; i < objectCount; ++i) {
        ring.push_back(Instantiate(original, object));
        // Kept inactive, because enabling a text is what starts its timer and its pop.
        ring.back()->object->SetActive(false);
    }
    return ring;
}

// One index serves every ring, since all have objectCount texts. With 10, place 9 is followed by
// 0.
void MessageSystem::Advance() { count = (count + 1) % objectCount; }

// A number that would be cut by the edge of the view moves in until all of it shows, its pop and bob included, with a
// margin for the camera to catch up with the hero. One over an enemy out of sight is not shown: the camera would
// otherwise bring it in cut at the edge.
std::optional<Vec3> MessageSystem::InsideView(const Text& text, Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return position;
    constexpr float kOvershoot = 1.15f, kBob = 0.2f, kMargin = 0.5f;
    const Ref<DamageMessageTimer> timer = text.object->Get<DamageMessageTimer>();
    const float scale = kOvershoot * (timer ? timer->maxSize : 1);
    // A text of 2 by 1 at maxSize 1 needs half sizes of 1.15 and 0.775. With the margin, its
    // centre stays 1.65 from the sides and 1.275 from top and bottom.
    const Vec2 half = text.PreferredSize() * scale / 2 + Vec2{0, kBob};
    const Rect view = camera->WorldBounds();
    if (!view.Overlaps(Rect::Around(position.XY(), half * 2))) return std::nullopt;
    const Vec2 room = half + Vec2{kMargin, kMargin};
    // In a view too small for the text, the lower limit would pass the upper one, which std::clamp
    // does not allow. The position is then left as it is.
    if (room.x * 2 >= view.Size().x || room.y * 2 >= view.Size().y) return position;
    return Vec3{std::clamp(position.x, view.min.x + room.x, view.max.x - room.x),
                std::clamp(position.y, view.min.y + room.y, view.max.y - room.y), position.z};
}

Ref<Text> MessageSystem::Show(const Ring& ring, Vec3 position, Color color, std::optional<std::string> words) {
    const Ref<Text> text = ring.at(count);
    // One that is still on the screen starts over, or its old bob would pull it back to where it was.
    text->object->SetActive(false);
    text->color = color;
    if (words) text->SetText(std::move(*words));
    // Measured after the words are set, since the size depends on them.
    const std::optional<Vec3> place = InsideView(*text, position);
    text->object->SetPosition(place.value_or(position));
    // A text out of view stays hidden, yet still uses up its place in the ring.
    text->object->SetActive(place.has_value());
    Advance();
    return text;
}

void MessageSystem::PostMessage(int text, Vec3 worldPosition, bool crit) {
    DoTPostMessage(text, worldPosition, crit ? Color{1, 0, 0, 1} : Palette::white);
}

void MessageSystem::DoTPostMessage(int text, Vec3 worldPosition, Color color) {
    if (canShowMsg) Show(messagePool, worldPosition, color, ShortNumber(text));
}

void MessageSystem::PostShieldMessage(Vec3 worldPosition) {
    if (canShowMsg) Show(messageShieldPool, worldPosition, Palette::white);
}

void MessageSystem::PostBonusMessage(int type, const std::string& value, Vec3 worldPosition) {
    // An unknown type shows nothing, but still takes a place and a step of height.
    if (type >= 0 && type < std::ssize(bonusRings)) {
        const Ref<Text> text = bonusRings[type].at(count);
        text->object->SetActive(false);
        text->object->SetPosition(worldPosition + Vec3{0, yTemp, 0});
        text->SetText(value);
        messageBonusDrop.push_back(text);
    }
    Advance();
    // Drops of one batch stack upwards at 0.5, 1 and 1.5 above their positions.
    yTemp += kDropSpacing;
}

// Hands the batch over and leaves an empty list, so drops placed during the reveal belong to the
// next batch.
void MessageSystem::ShowPostBonus() { Start(ShowDrops(std::exchange(messageBonusDrop, {}))); }

Routine MessageSystem::ShowDrops(Ring drops) {
    yTemp = kDropSpacing;
    for (const Ref<Text> text : drops) {
        text->object->SetActive(true);
        co_await Seconds(0.5f);
    }
}

void DamageMessageTimer::OnEnable() {
    constexpr float kBob = 0.2f;
    timer = timeToLeave;
    // The pop and the bob take half a second each, so by default the text rests for the last half
    // of its 1.5 seconds. The bob waits for the pop to finish.
    Tween::Scale(object, maxSize, 0.5f).From(Vec3{}).SetEase(Ease::OutBack).OnComplete(this, [this] {
        Tween::MoveY(object, object->Position().y + Random::Cosmetic().Float(-kBob, kBob), 0.5f).SetEase(Ease::OutBack);
    });
}

// Without this, a tween of the earlier showing could go on moving the text after it is reused.
void DamageMessageTimer::OnDisable() { Tween::KillAll(object); }

void DamageMessageTimer::OnFrame() {
    timer -= Time::Delta();
    if (timer < 0) object->SetActive(false);
}
