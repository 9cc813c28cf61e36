#pragma once
// A 4x4 matrix for transforms and projections. Column-major (m[column * 4 + row]), the
// layout shaders take as it is; points are columns (M * p).
#include <array>

#include "platform/math.h"

namespace crumple {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector3 xyz() const { return {x, y, z}; }
};

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    constexpr float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    constexpr float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // A point through the full matrix, divided by w (projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // A point through the affine part only (no divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The general inverse; the identity for a singular matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Right-handed view space looking down -z, as OpenGL expects; clip z in -1..1.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The world-to-view matrix of an eye at `eye` with the given rotation. The game's
    // rotations look along +z; the view flips z so that forward is -z in view space.
    static Matrix4x4 View(Vector3 eye, Quaternion rotation);
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);
};

}  // namespace crumple
