/*
 * Emits particles, ages them each frame and works out their places when they are drawn. Begin puts
 * an emitter on the shared `playing` list, and AdvanceAll takes it off once it neither emits nor
 * has particles alive, so idle emitters are not visited. A particle keeps only its values from
 * birth and its age; DrawAll derives position, angle, size and colour from these without stepping
 * a simulation.
 */
#include "engine/render/particles.h"

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/base/random.h"
#include "engine/render/draw_offset.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

REGISTER(Particles)

namespace {

constexpr int kMostAlive = 1000;  // for one emitter

GameStatic<std::vector<Ref<Particles>>> playing;

// After tweens and animators, so that they come from where their object ends up.
const PhaseHook advanceHook(Phase::Motion, Particles::AdvanceAll, 100);

float Within(Vec2 range) { return Random::Cosmetic().Float(range.x, range.y); }

float EitherWay(float most) { return Within({-most, most}); }

}  // namespace

void Particles::Play() {
    for (const Ref<Particles>& particles : object->GetAllInChildren<Particles>()) particles->Begin();
}

void Particles::Stop() {
    for (const Ref<Particles>& particles : object->GetAllInChildren<Particles>()) particles->emitting = false;
}

void Particles::Clear() {
    for (const Ref<Particles>& particles : object->GetAllInChildren<Particles>()) particles->alive.clear();
}

void Particles::OnEnable() {
    if (playOnEnable) Begin();
}

void Particles::OnDisable() {
    emitting = false;
    alive.clear();
}

void Particles::Begin() {
    if (!IsRunning()) return;
    emitting = burstDue = true;
    elapsed = owed = 0;
    // `enlisted` keeps an emitter from being listed twice when it is started again while still
    // playing. Particles already in the air stay.
    if (!std::exchange(enlisted, true)) playing->emplace_back(this);
}

const std::vector<Ref<Particles>>& Particles::Playing() { return playing; }

void Particles::AdvanceAll() {
    std::vector<Ref<Object>> spent;
    std::erase_if(*playing, [&spent](const Ref<Particles>& particles) {
        // The emitter is gone, so there is nothing left to advance.
        if (!particles) return true;
        particles->Advance(Time::Delta());
        if (particles->IsPlaying()) return false;
        // One that was disabled also stops playing, but its object is not destroyed for that.
        if (particles->destroyWhenDone && particles->IsRunning()) spent.push_back(particles->object);
        particles->enlisted = false;
        return true;
    });
    // Destroyed only after the walk, so that whatever this sets off cannot change the list while
    // erase_if is going through it.
    for (const Ref<Object>& owner : spent) owner->Destroy();
}

void Particles::Advance(float seconds) {
    // Ageing comes before emitting, so new particles are first drawn at age 0.
    for (Particle& particle : alive) particle.age += seconds;
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting) return;

    if (std::exchange(burstDue, false)) Emit(burst);
    owed += rate * seconds;
    // At a rate of 50 and a step of 0.05 seconds, 2.5 are owed: 2 come out now and 0.5 is carried
    // over.
    Emit(FloorToInt(owed));
    owed = Repeat(owed, 1);
    elapsed += seconds;
    // With neither a rate nor a loop there is only the burst, so emitting ends at once and does
    // not wait out the duration. A loop starts again with its burst due.
    if (elapsed < duration && (rate > 0 || loop)) return;
    emitting = burstDue = loop;
    elapsed = 0;
}

void Particles::Emit(int count) {
    // Whatever would pass the limit is dropped, not put off until there is room.
    for (int left = std::min(count, kMostAlive - Count()); left > 0; --left) {
        const Vec2 way = Vec2::FromAngle(direction + EitherWay(spread / 2));
        const int colorCount = static_cast<int>(colors.size());
        alive.push_back({.emitter = object->LocalToWorld(),
                         .start = Vec2(EitherWay(area.x / 2), EitherWay(area.y / 2)) + way * radius,
                         .velocity = way * Within(speed),
                         .age = 0,
                         .life = Within(life),
                         .size = Within(size),
                         .angle = spin != 0 ? EitherWay(180) : 0,
                         .spin = EitherWay(spin),
                         .color = colors.empty() ? Color() : colors[Random::Cosmetic().Int(0, colorCount)]});
    }
}

bool Particles::IsInUi() const {
    for (Ref<Object> next = object; next; next = next->Parent()) {
        if (next->HasRect()) return true;
    }
    return false;
}

void Particles::Draw(DrawList& list, float alpha) { DrawAll(list, {}, true, alpha); }

void Particles::DrawInWorld(DrawList& list, const Affine& view) const {
    // Particles that stay behind in the world do not take the object's offset; only local ones are
    // drawn shifted with it.
    const Affine offset{.origin = local ? DrawOffset::Of(*object) : Vec2()};
    DrawAll(list, view * offset, local, 1);
}

void Particles::DrawAll(DrawList& list, const Affine& view, bool followObject, float alpha) const {
    const Vec2 shape(1, sprite ? sprite.Size().y / sprite.Size().x : 1);
    for (const Particle& particle : alive) {
        const float age = particle.age, progress = InverseLerp(0, particle.life, age);
        const float speedLeft = std::exp(-drag * age);
        // Speed decays as exp(-drag * age), and this is its integral, the seconds' worth of first
        // speed covered so far. With drag 2 at age 0.5 it is (1 - 0.368) / 2 = 0.316. Without drag
        // the division would fail, and it is simply the age.
        const float travel = drag > 0 ? (1 - speedLeft) / drag : age;
        const Vec2 fallSpeed(0, -gravity * age);
        // Half the fall speed times the age gives the usual gravity * age² / 2. Drag does not slow
        // the fall.
        const Vec2 position = particle.start + particle.velocity * travel + fallSpeed * (age / 2);
        const Vec2 right = Vec2::FromAngle(faceMotion ? (particle.velocity * speedLeft + fallSpeed).Angle()
                                                      : particle.angle + particle.spin * age);
        const Affine place{right, {-right.y, right.x}, position};

        Color tint = color * particle.color;
        // With a fade of 0.4, a particle at 0.8 of its life has 0.2 / 0.4 = half its alpha.
        tint.a *= alpha * (fade > 0 ? Clamp01((1 - progress) / fade) : 1);
        list.AddSprite(sprite, view * (followObject ? object->LocalToWorld() : particle.emitter) * place,
                       Rect::Around({}, shape * (particle.size * Mix(1, endScale, progress))), tint, {.snap = false});
    }
}
