// Walks the hero by the joystick, and keeps the picture of its character.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Body;
class CharacterDetail;
class MovementJoystick;
class PlayerAnimation;
class PlayerBlinking;
struct AnimationSet;
struct CostumeInfo;

class PlayerMovement : public Component {
public:
    float moveSpeed = 5;  // units a second
    Ref<MovementJoystick> movementJoystick;
    Vec2 movementVector;  // the way it last walked, of length 1; (0, 0) before its first step
    Ref<Object> footstep;
    Ref<Object> showWarningToClose;  // shown while the boss is near
    Ref<Object> bossDistanceObject;  // the boss, while there is one
    float knockbackForce = 10;
    float knockbackTime = 0.5f;

    // A speed of 10 or more is ignored.
    void SetMoveSpeed(float speed);
    float GetMoveSpeed() const { return moveSpeed; }
    void SetMoveSpeedBuff(float percent) { moveSpeed += moveSpeed * percent / 100; }
    Vec2 GetLastMoveVector() const { return movementVector; }

    // ---- The character's picture. Its first child holds the weapon, and a second is the costume's effect.

    std::vector<Ref<Object>> characterList;  // by character
    std::string playerName;
    Ref<Object> playerSprite;  // these three are those of the shown character
    Ref<PlayerAnimation> playerAnimation;
    Ref<CharacterDetail> characterDetail;

    // Shows the character that the record has selected.
    void SetPlayerSprite();
    void SetCharacter(const std::string& name);
    void SetPlayerSpriteAnimator(Shared<AnimationSet> animations);
    void SetCostume(Shared<AnimationSet> animations) { SetPlayerSpriteAnimator(std::move(animations)); }
    void SpawnSpecialVFX(Shared<CostumeInfo> costume);
    void SetSpecialVFX(Shared<CostumeInfo> costume) { SpawnSpecialVFX(std::move(costume)); }
    Ref<Object> GetPlayerSpriteTransform() const { return playerSprite; }
    Ref<CharacterDetail> GetPlayerAnim() const { return characterDetail; }

    void IdleOpenChest();
    void IdleLevelup();
    // To 0 the character crumbles away, and to 1 it comes back.
    void StartToDissolve(float target, float duration);
    // Ends the passing through an enemy.
    void EnableCollision();

    DESCRIBE(PlayerMovement, Component,
             FIELDS(moveSpeed, movementJoystick, footstep, showWarningToClose, knockbackForce, knockbackTime,
                    characterList),
             STATE(movementVector, playerName, playerSprite, bossDistanceObject))

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;

    void Walk();
    void Face(float x);
    void ShowBossWarning();

    Ref<Body> rb;
    Ref<PlayerBlinking> playerBlinking;
    float knockbackCount = 0;  // seconds left
    Vec2 knockbackDirection;
    Ref<Collider> blikingTemp;  // the enemy that it passes through
};
