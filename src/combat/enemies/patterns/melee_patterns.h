// The patterns that move the enemy itself, or strike next to it.
#pragma once

#include <optional>

#include "combat/enemies/patterns/attack_pattern.h"
#include "combat/hazards/hazards.h"
#include "engine/physics/layers.h"

// What the two dashes share. The indicator's first child grows along its y while the enemy aims.
class Dash : public IAttackPattern {
public:
    Ref<Object> indicatorArea;
    float dashSpeed = 10;
    float dashDuration = 0.5f, dashCooldown = 2;  // seconds
    bool isDashing = false;
    Vec2 dashDirection;

    void EndAttack(Enemy& enemy) override;

protected:
    ~Dash() = default;
    void Begin(Enemy& enemy, Vec2 target, const std::string& state);
    // Keeps the dash going and returns true, or else hands the enemy back to its chase.
    bool Drive(Enemy& enemy);

    float waited = 0;  // seconds of the cooldown

private:
    float dashTime = 0;  // on the clock, when the running dash ends
};

// Stands and aims for the last two seconds of each cooldown, holds its aim for a moment, and dashes.
class DashAttack final : public Dash {
public:
    void UpdateAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(DashAttack, FIELDS(indicatorArea, dashSpeed, dashDuration, dashCooldown))

private:
    bool indicatorOn = false;
    Vec2 lastPosPlayer;
};

// Aims on the move, and dashes with no wind-up.
class BouncingDash final : public Dash {
public:
    LayerMask obstacleLayer;

    // Mirrors a running dash on the obstacle ahead of it.
    void StartAttack(Enemy& enemy) override;
    void UpdateAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(BouncingDash, FIELDS(indicatorArea, dashSpeed, dashDuration, dashCooldown, obstacleLayer))
};

// One blow at a box beside the enemy.
class SlashAttack final : public IAttackPattern {
public:
    Ref<Object> slash;       // the middle of the box
    Ref<Object> slashPivot;  // its parent, which turns to the hero
    Vec2 attackSize;

    void StartAttack(Enemy& enemy) override;
    void EndAttack(Enemy& enemy) override;
    // The blow alone; true when it hits.
    bool Strike(Enemy& enemy);

    DESCRIBE_RECORD(SlashAttack, FIELDS(slash, slashPivot, attackSize))
};

// Aims like a dash, slashes, and stands until its next blow.
class PowerfulSlashAttack final : public IAttackPattern {
public:
    SlashAttack blow;
    Ref<Object> indicatorArea;
    float slashCooldown = 2;

    void UpdateAttack(Enemy& enemy) override;
    void EndAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(PowerfulSlashAttack, FIELDS(blow, indicatorArea, slashCooldown))

private:
    void Strike(Enemy& enemy);

    float waited = 0;
    bool isSlashing = false, indicatorOn = false;
};

// Crouches, leaps out of sight, and comes down with a quake where the hero stood.
class Jumper final : public IAttackPattern {
public:
    float upperBound = 10;  // how high it rises
    float jumpForce = 20, fallSpeed = 10;
    Ref<Earthquake> indicatorArea;  // a template
    Ref<Object> shadow;

    void StartAttack(Enemy& enemy) override;
    void UpdateAttack(Enemy& enemy) override;
    void EndAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(Jumper, FIELDS(upperBound, jumpForce, fallSpeed, indicatorArea, shadow))

private:
    void Rise(Enemy& enemy);
    void CrossOver(Enemy& enemy);
    void Fall(Enemy& enemy);

    bool startToJump = false, isFalling = false, grounded = false;
    float timeToJump = 0, timeToRise = 0;
    float top = 0, bottomBound = 0;
    Ref<Earthquake> tmpIndicator;
};

// Grows its object from one scale to another, each time it is shown.
class IndicatorScaler : public Component {
public:
    Vec3 targetScale{1, 1, 1}, startScale{1, 0, 1};
    float duration = 5;

    DESCRIBE(IndicatorScaler, Component, FIELDS(targetScale, startScale, duration))

private:
    void OnEnable() override;
    void OnFrame() override;

    float startTime = 0;
};
