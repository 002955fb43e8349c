// The kinds of projectile that differ from the plain one.
#pragma once

#include "combat/weapons/player_harming_object.h"

// Flies straight, and hits only with its tip.
class PointProjectile : public PlayerHarmingObject {
    DESCRIBE(PointProjectile, PlayerHarmingObject)

private:
    std::vector<Ref<Collider>> Overlaps() const override;
};

class SpyGunProjectile : public PointProjectile {
    DESCRIBE(SpyGunProjectile, PointProjectile)
};

class DaggerProjectile : public PointProjectile {
    DESCRIBE(DaggerProjectile, PointProjectile)
};

class FlamethrowerFireballProjectile : public PointProjectile {
    DESCRIBE(FlamethrowerFireballProjectile, PointProjectile)
};

// Flies out, and comes back to wherever the hero is by then. Time does not end it. Set `uniqueMovement`.
class ReturningProjectile : public PlayerHarmingObject {
public:
    float returnDistance = 10;
    float returnSpeed = 5;  // the share of the gap that it closes, each second
    bool isReturning = false;

    DESCRIBE(ReturningProjectile, PlayerHarmingObject, FIELDS(returnDistance, returnSpeed), STATE(isReturning))

protected:
    virtual void MoveProjectile();
    virtual void ReturnToPlayer();

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

class KarateShurikenProjectile : public ReturningProjectile {
    DESCRIBE(KarateShurikenProjectile, ReturningProjectile)
};

// It turns round for the way back.
class SoccerBallProjectile : public ReturningProjectile {
    DESCRIBE(SoccerBallProjectile, ReturningProjectile)

private:
    void MoveProjectile() override;
    void ReturnToPlayer() override;
};

// Stays where it was planted.
class BambooWeaponProjectile : public PlayerHarmingObject {
    DESCRIBE(BambooWeaponProjectile, PlayerHarmingObject)

private:
    void OnStart() override;
};
