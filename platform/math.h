/*
 * Plain float value types for positions, directions, rotations and colours, plus scalar helpers;
 * they own nothing and share no state. Angles come in as degrees: AngleAxis turns them into
 * radians and builds a quaternion, Euler multiplies three of those together, and the quaternion's
 * product with a Vector3 finally turns the vector. That path relies on unit quaternions, which
 * AngleAxis gives for any axis long enough to normalise. Equality throughout is exact, float by
 * float, so results of arithmetic may compare unequal though they are nearly the same.
 */
#pragma once
// Small vector, quaternion and colour types used by the game and the engine alike.
#include <algorithm>
#include <cmath>

namespace crumple {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    // Saves the square root when only comparing lengths, but the limit must then be squared too:
    // (3, 4, 0) gives 25 here and 5 from magnitude().
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // A vector too short to have a dependable direction gives zero instead of dividing by
        // almost nothing, so callers can't assume the result has length 1.
        return m > 1e-6f ? *this / m : Vector3{};
    }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Cross(up, forward) is right (1, 0, 0), and swapping the two flips the
    // sign. Parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // t is not clamped, unlike Mathf::Lerp, so values outside 0..1 run on past a or b.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Per axis, the smaller (Min) or the larger (Max) of the two.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        // A quaternion holds half the angle: 90 degrees about up gives about (0, 0.707, 0, 0.707).
        // A zero axis leaves only w, which turns no vector.
        float half = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Rotation by z, then x, then y degrees (the usual game-engine order).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // In a product the right-hand rotation acts first, so the factors stand in reverse of the
        // order they are applied.
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
               AngleAxis(zDeg, Vector3::forward());
    }
    // Rotation that looks along forward with the given up direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // From a (t = 0) to b (t = 1) the short way round, normalised.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    // Not commutative: (a * b) * v turns v by b, then by a.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Equals q * v * inverse(q) with fewer multiplications, for unit quaternions only. With 90
    // degrees about up and v = forward, t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last
    // cross product takes away (0, 0, 1), leaving right.
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // The conjugate, which is the inverse only at unit length; there is no division by the squared
    // length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 eulerAngles() const;
};

// Defaults to opaque white, and channels are not clamped to 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Mathf {
    // lo must not be greater than hi, as std::clamp requires.
    static constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing on the target itself prevents overshoot: from 0 to 1 by 0.3 goes 0.3, 0.6, 0.9,
        // 1. maxDelta must not be negative, or the value moves away.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
};

}  // namespace crumple
