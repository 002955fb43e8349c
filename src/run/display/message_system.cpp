#include "run/display/message_system.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/render/text.h"
#include "engine/storage/prefs.h"
#include "run/display/short_number.h"
#include "run/run_prefs.h"

REGISTER(MessageSystem)
REGISTER(DamageMessageTimer)

void MessageSystem::OnCreate() {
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
        ring.back()->object->SetActive(false);
    }
    return ring;
}

void MessageSystem::Advance() { count = (count + 1) % objectCount; }

Ref<Text> MessageSystem::Show(const Ring& ring, Vec3 position, Color color) {
    const Ref<Text> text = ring.at(count);
    // One that is still on the screen starts over, or its old bob would pull it back to where it was.
    text->object->SetActive(false);
    text->color = color;
    text->object->SetPosition(position);
    text->object->SetActive(true);
    Advance();
    return text;
}

void MessageSystem::PostMessage(int text, Vec3 worldPosition, bool crit) {
    DoTPostMessage(text, worldPosition, crit ? Color{1, 0, 0, 1} : Palette::white);
}

void MessageSystem::DoTPostMessage(int text, Vec3 worldPosition, Color color) {
    if (canShowMsg) Show(messagePool, worldPosition, color)->SetText(ShortNumber(text));
}

void MessageSystem::PostShieldMessage(Vec3 worldPosition) {
    if (canShowMsg) Show(messageShieldPool, worldPosition, Palette::white);
}

void MessageSystem::PostBonusMessage(int type, const std::string& value, Vec3 worldPosition) {
    if (type >= 0 && type < std::ssize(bonusRings)) {
        const Ref<Text> text = bonusRings[type].at(count);
        text->object->SetActive(false);
        text->object->SetPosition(worldPosition + Vec3{0, yTemp, 0});
        text->SetText(value);
        messageBonusDrop.push_back(text);
    }
    Advance();
    yTemp += kDropSpacing;
}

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
    Tween::Scale(object, maxSize, 0.5f).From(Vec3{}).SetEase(Ease::OutBack).OnComplete(this, [this] {
        Tween::MoveY(object, object->Position().y + Random::Cosmetic().Float(-kBob, kBob), 0.5f).SetEase(Ease::OutBack);
    });
}

void DamageMessageTimer::OnDisable() { Tween::KillAll(object); }

void DamageMessageTimer::OnFrame() {
    timer -= Time::Delta();
    if (timer < 0) object->SetActive(false);
}
