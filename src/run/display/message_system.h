// The short-lived texts in the world: damage numbers, shield notices and drops. They are made once and reused in rings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

class Text;

class MessageSystem : public Component {
public:
    static inline Ref<MessageSystem> instance;

    Ref<Text> damageMessage, shieldMessage;
    std::vector<Ref<Text>> bonusReward;  // coin, gem, accessory scroll, armor scroll, weapon scroll
    int objectCount = 10;                // texts in each ring
    bool canShowMsg = true;              // drops show in any case

    void PostMessage(int text, Vec3 worldPosition, bool crit);
    void DoTPostMessage(int text, Vec3 worldPosition, Color color);
    void PostShieldMessage(Vec3 worldPosition);
    // Places a drop's text above those placed before it; `type` is an index of bonusReward.
    void PostBonusMessage(int type, const std::string& value, Vec3 worldPosition);
    // Shows the placed drops, one after another.
    void ShowPostBonus();

    void CanShowMessageToggle(bool value) { canShowMsg = value; }
    bool CanShowMsg() const { return canShowMsg; }

    DESCRIBE(MessageSystem, Component, FIELDS(damageMessage, shieldMessage, bonusReward, objectCount),
             STATE(canShowMsg))

private:
    using Ring = std::vector<Ref<Text>>;
    static constexpr float kDropSpacing = 0.5f;

    void OnCreate() override;
    void OnStart() override;
    Ring MakeRing(Ref<Text> original);
    Ref<Text> Show(const Ring& ring, Vec3 position, Color color, std::optional<std::string> words = {});
    static std::optional<Vec3> InsideView(const Text& text, Vec3 position);
    void Advance();
    Routine ShowDrops(Ring drops);

    Ring messagePool, messageShieldPool;
    std::vector<Ring> bonusRings;
    std::vector<Ref<Text>> messageBonusDrop;
    int count = 0;  // the next place, shared by all rings
    float yTemp = kDropSpacing;
};

// Pops its text in, bobs it, and hides it again.
class DamageMessageTimer : public Component {
public:
    float timeToLeave = 1.5f;  // seconds
    float maxSize = 1;

    DESCRIBE(DamageMessageTimer, Component, FIELDS(timeToLeave, maxSize))

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float timer = 0;
};
