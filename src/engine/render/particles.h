// A spray of small pictures, in the world or under a canvas. Lengths are in the object's own units, so canvas units
// in UI. A Vec2 marked "range" is [least, most], or one number; each particle draws its own value from it.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/tinted.h"

class Particles : public Tinted, public Drawable {
public:
    Sprite sprite;              // squares when there is none
    std::vector<Color> colors;  // each particle takes one, times `color`
    int order = 50;             // in the world, as for a sprite

    int burst = 0;       // at the start, and at each loop
    float rate = 0;      // a second, for the duration
    float duration = 1;  // seconds
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;  // its whole object

    Vec2 area;             // they start anywhere in a box of this size,
    float radius = 0;      // and this far out along their way
    float direction = 90;  // degrees
    float spread = 360;    // degrees, around the direction
    Vec2 speed{1, 2};      // range
    float gravity = 0;     // downwards
    float drag = 0;        // speed falls to a third in 1 / drag seconds
    bool local = false;    // they move with the object, as they always do in UI

    Vec2 life{0.4f, 0.7f};  // range, seconds
    Vec2 size{0.2f, 0.3f};  // range, the width
    float endScale = 1;
    float fade = 0.4f;        // the last share of its life, in which it fades out
    float spin = 0;           // degrees a second at most, either way; with any, they start at a random angle
    bool faceMotion = false;  // the picture's right points where it is going

    // These three act on the particles of its children too. Play starts over, and does nothing on an inactive object.
    void Play();
    // Those in the air live on.
    void Stop();
    void Clear();

    bool IsPlaying() const { return emitting || !alive.empty(); }
    int Count() const { return static_cast<int>(alive.size()); }

    void Draw(DrawList& list, float alpha) override;
    void DrawInWorld(DrawList& list, const Affine& view) const;
    // Those with something to emit or show; the idle ones cost nothing.
    static const std::vector<Ref<Particles>>& Playing();
    static void AdvanceAll();
    bool IsInUi() const;

    DESCRIBE(Particles, Tinted,
             FIELDS(sprite, colors, order, burst, rate, duration, loop, playOnEnable, destroyWhenDone, area, radius,
                    direction, spread, speed, gravity, drag, local, life, size, endScale, fade, spin, faceMotion),
             ACTIONS(Play, Stop, Clear))

private:
    // Its place is worked out from its age, and only when it is drawn.
    struct Particle {
        Affine emitter;  // where the object was at its birth
        Vec2 start, velocity;
        float age, life, size, angle, spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void Advance(float seconds);
    void Emit(int count);
    void DrawAll(DrawList& list, const Affine& view, bool followObject, float alpha) const;

    std::vector<Particle> alive;
    float elapsed = 0;
    float owed = 0;  // the fraction of a particle that the rate has not yet paid out
    bool emitting = false;
    bool burstDue = false;
    bool enlisted = false;
};
