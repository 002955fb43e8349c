// Vectors, colours, rectangles and the usual arithmetic on them. Angles are degrees, counter-clockwise; y points up.
#pragma once

#include <algorithm>
#include <cmath>

// Supplies small value types and free functions that hold no shared state. The binary operators
// return new values, and the compound ones are written in terms of them. Rect and Affine are built
// from Vec2, and an Affine applies its two axes first and its origin last. The blending functions
// come in pairs, where Lerp clamps its factor and passes it to Mix, while the stepping functions
// for Vec2 borrow the Vec3 version.
inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kTinyLength = 1e-5f;  // a vector this short has no direction

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}
    static Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // Runs from -180 to 180, so two nearly equal directions around 180 can differ by almost 360.
    // The zero vector gives 0.
    float Angle() const { return std::atan2(y, x) * kRadToDeg; }
    Vec2 Normalized() const {
        const float length = Length();
        // Dividing by a length near zero would give huge or undefined components. The zero vector
        // comes back instead, so a caller cannot count on a length of one.
        return length > kTinyLength ? *this / length : Vec2();
    }
    // Multiplies by the unit vector of the angle as complex numbers are multiplied: (1, 0) turned
    // by 90 becomes (0, 1), up to rounding.
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component, as for a scale; the scalar product is Dot.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    Vec2& operator*=(float k) { return *this = *this * k; }
    bool operator==(const Vec2&) const = default;
};

// A Vec2 widens by itself, with z = 0; the way back is XY().
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {x, y}; }
    float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > kTinyLength ? *this / length : Vec3();
    }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vec3 operator*(float k, Vec3 a) { return a * k; }
    friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    Vec3& operator*=(float k) { return *this = *this * k; }
    bool operator==(const Vec3&) const = default;
};

// Channels run from 0 to 1. Assets write "#rrggbb", "#rrggbbaa", a palette name, or "ink 0.6" for a name with alpha.
struct Color {
    // The default is opaque white, which leaves the other colour unchanged in a product.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Takes red from the highest of the three bytes: 0xff9f2e gives 255, 159 and 46. Alpha is left
    // at its default of 255, so the colour is opaque.
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints one colour by another. The alphas multiply too, so two half transparent colours give
    // an alpha of 0.25.
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    bool operator==(const Color&) const = default;
};

namespace Palette {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color grey = Color::Hex(0x9a96b8);
inline constexpr Color ink = Color::Hex(0x1d1633);
inline constexpr Color panel = Color::Hex(0x3a3470);
inline constexpr Color deep = Color::Hex(0x272250);
inline constexpr Color paper = Color::Hex(0xfff4dc);
inline constexpr Color gold = Color::Hex(0xffc53d);
inline constexpr Color orange = Color::Hex(0xff9f2e);
inline constexpr Color green = Color::Hex(0x35c98d);
inline constexpr Color blue = Color::Hex(0x3d95ff);
inline constexpr Color red = Color::Hex(0xf0483e);
inline constexpr Color violet = Color::Hex(0xa45cf0);
}  // namespace Palette

struct Rect {
    Vec2 min, max;

    // A centre of (5, 5) and a size of (4, 2) give (3, 4) to (7, 6). A negative size would put min
    // above max, and Contains would then be false for every point.
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // On each axis, either range must begin no later than the other ends. Edges count, so
    // rectangles that merely touch overlap, in keeping with Contains.
    bool Overlaps(const Rect& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

// Takes points from one plane to another: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Leaves the origin out, since a direction or an offset does not change when the plane is
    // moved.
    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    // The factor by which areas grow: negative when the plane is mirrored, zero when the two axes
    // lie on one line.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A plane that was scaled flat has no inverse; every point then goes to the origin.
    Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {{}, {}, {}};
        // The inverse of a two by two matrix, written as columns. Axes (2, 0) and (0, 4) have the
        // determinant 8 and give (0.5, 0) and (0, 0.25).
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / det, Vec2(-yAxis.x, xAxis.x) / det, {}};
        // Needs the inverted axes, so it comes after them. With the axes above and an origin of
        // (6, 8) it becomes (-3, -2), which takes (6, 8) back to zero.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    // The inner one is applied first: the product's Point(p) equals outer.Point(inner.Point(p)),
    // up to rounding. Swapping the operands generally gives another result.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
    }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
// The normal must have length one, or the result is scaled wrongly. With the normal (0, 1), the
// vector (1, -1) has a dot product of -1 and becomes (1, 1).
inline Vec2 Reflect(Vec2 v, Vec2 normal) { return v - normal * (2 * Dot(v, normal)); }

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
// Rounds down below zero as well: -0.5 gives -1, where a plain cast would give 0.
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
// The value wrapped into 0 to length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

// Mix goes on past its ends, as an overshooting ease needs; Lerp stops at them.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color Mix(Color p, Color q, float t) {
    return {Mix(p.r, q.r, t), Mix(p.g, q.g, t), Mix(p.b, q.b, t), Mix(p.a, q.a, t)};
}
inline float Lerp(float a, float b, float t) { return Mix(a, b, Clamp01(t)); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Mix(a, b, Clamp01(t)); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Mix(a, b, Clamp01(t)); }
inline Color Lerp(Color a, Color b, float t) { return Mix(a, b, Clamp01(t)); }
// Equal ends would divide by zero, so they give 0. Ends in falling order work: from 10 to 0, the
// value 4 gives -6 / -10 = 0.6.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

// A straight step of at most maxStep that stops on the target.
inline float MoveTowards(float from, float to, float maxStep) {
    // Returning the target itself avoids stepping past it and trembling around it. From 10 towards
    // 0 with a step of 3 the result is 7.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, as the first test then fails even on the
    // target. From the origin to (3, 4, 0) with a step of 1, the offset is scaled by 1/5 to (0.6,
    // 0.8, 0).
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return MoveTowards(Vec3(from), Vec3(to), maxStep).XY(); }
