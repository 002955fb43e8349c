// Whatever the hero's weapons and skills can hurt: enemies and pots. Ask with `object->Get<IDamageable>()`.
#pragma once

class IDamageable {
public:
    virtual void TakeDamage(float damage) = 0;
    // By `value` percent of the current speed.
    virtual void TakeSlownes(float value) = 0;

protected:
    ~IDamageable() = default;
};
