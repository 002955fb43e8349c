// The physics library alone, as a yardstick for a crowded run: N boxes that all push towards one moving point.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "crowd_window.h"

namespace {

constexpr float kStep = 1.f / 50;  // the game's physics step
constexpr float kSpeed = 2.5f;     // units a second, about an enemy's

struct Crowd {
    explicit Crowd(int count) : world(b2Vec2(0, 0)) {
        world.SetAllowSleeping(false);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        for (int i = 0; i < count; ++i) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            definition.fixedRotation = true;
            // A sunflower spiral fills a disc evenly, whatever the count.
            const float radius = 0.9f * std::sqrt(static_cast<float>(i) + 40);
            const float angle = static_cast<float>(i) * 2.39996f;
            definition.position.Set(radius * std::cos(angle), radius * std::sin(angle));
            b2Body* body = world.CreateBody(&definition);
            body->CreateFixture(&box, 1);
            bodies.push_back(body);
        }
    }

    void Step() {
        time += kStep;
        const b2Vec2 target(3 * std::cos(time), 3 * std::sin(time));  // the hero walks in a circle
        for (b2Body* body : bodies) {
            b2Vec2 heading = target - body->GetPosition();
            heading.Normalize();
            body->SetLinearVelocity(kSpeed * heading);
        }
        world.Step(kStep, 6, 2);
    }

    b2World world;
    std::vector<b2Body*> bodies;
    float time = 0;
};

void BareCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (int i = 0; i < crowd_window::kClosingInFrames; ++i) crowd.Step();
    double contacts = 0;
    for (auto _ : state) {
        crowd.Step();
        contacts += crowd.world.GetContactCount();
    }
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BareCrowd)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(crowd_window::kTimedFrames);
