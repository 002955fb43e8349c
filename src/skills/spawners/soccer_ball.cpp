/*
 * Kicks balls from the hero and bounces them off the edges of the camera's view. Launch hands a
 * ball its values, detaches it and switches it on, whereupon it picks a direction. From then on
 * two physics steps share the velocity of its Body: the ball's own sets the length, and the
 * manager's sets the signs at the borders.
 */
#include "skills/spawners/soccer_ball.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "run/game_manager.h"

REGISTER(SkillSoccerBall)
REGISTER(KickedSoccerBall)
REGISTER(ManagerSoccerBall)

namespace {

// Degrees from an axis. A flatter kick would shuttle along one line for good.
constexpr float kLeastKickAngle = 25;

}  // namespace

void KickedSoccerBall::OnEnable() {
    object->SetPosition(HeroPosition());
    const float quarter = 90 * static_cast<float>(Random::Int(0, 4));
    // A quarter of 180 and a draw of 40 give 220 degrees, which is 40 from one axis and 50 from
    // the other.
    object->Get<Body>()->velocity = Vec2::FromAngle(quarter + Random::Float(kLeastKickAngle, 90 - kLeastKickAngle));
}

void KickedSoccerBall::OnPhysicsStep() {
    const Ref<Body> body = object->Get<Body>();
    body->SetSimulated(!GameManager::IsPaused());
    // Only the direction carries over between steps, so a collision cannot change the speed for
    // long. A distance of 6 with an evolvedPace of 1.5 rolls at 9.
    body->velocity = body->velocity.Normalized() * values.distance * (values.IsEvolved() ? evolvedPace : 1);
    SetBakingSoda(values.bakingSoda);
}

void ManagerSoccerBall::OnPhysicsStep() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const auto& ball : ballList) {
        if (ball->object->IsActive()) BounceObject(*ball->object->Get<Collider>(), camera->WorldBounds());
    }
}

void ManagerSoccerBall::BounceObject(const Collider& ball, const Rect& border) {
    const Rect bounds = ball.Bounds();
    Vec2& velocity = ball.object->Get<Body>()->velocity;
    // Sets the sign rather than flipping it, so a ball that still touches the edge at the next
    // step is not turned outwards again.
    if (bounds.min.x <= border.min.x) velocity.x = std::abs(velocity.x);
    if (bounds.max.x >= border.max.x) velocity.x = -std::abs(velocity.x);
    if (bounds.min.y <= border.min.y) velocity.y = std::abs(velocity.y);
    if (bounds.max.y >= border.max.y) velocity.y = -std::abs(velocity.y);

    // A running hero's screen would leave a slow ball behind.
    const Vec2 place = ball.object->Position().XY();
    // Tests the ball's position, not its bounds, so one that merely touches an edge is turned but
    // not moved.
    if (border.Contains(place)) return;
    ball.object->SetPosition(
        {std::clamp(place.x, border.min.x, border.max.x), std::clamp(place.y, border.min.y, border.max.y)});
}

void ManagerSoccerBall::HideAll() {
    for (const auto& ball : ballList) ball->object->SetActive(false);
}

void ManagerSoccerBall::Launch(int index, const SkillValues& values) {
    // Runs at each cycle, also for balls already rolling, which so receive the current passives.
    // The list needs at least Count() balls, since at() throws beyond its end.
    const Ref<SkillSoccerBall> ball = ballList.at(index);
    ball->SetSkillValue(this, values);
    if (ball->object->Parent()) ball->object->SetParent({});  // or the hero would carry it along
    ball->object->SetActive(true);
}
