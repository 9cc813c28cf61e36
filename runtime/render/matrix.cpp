/*
 * Implements the 4x4 matrix arithmetic and the builders for model, view and projection matrices.
 * Vectors are columns on the right, so in a product the rightmost matrix acts first, and
 * translation sits in column 3. The view and projection builders follow OpenGL: the camera looks
 * down negative z, and visible depth maps to -1..1. Several builders fill in only some cells and
 * rely on a new matrix being the identity.
 */
#include "platform/render/matrix.h"

#include <cmath>

namespace crumple {

// Each cell is a row of this matrix times a column of o. The sums go into a separate matrix, so
// multiplying a matrix by itself works.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
            r.at(row, c) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
            at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

// Includes the perspective divide, so it suits projection matrices.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    // A w too close to zero is replaced by +1e-12, whatever its sign, giving huge coordinates
    // instead of a division by zero.
    float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}

// Skips the divide, so it is right only where the bottom row is 0, 0, 0, 1, as in a TRS matrix.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return (*this * Vector4{p.x, p.y, p.z, 1}).xyz();
}

// With w = 0 the translation column drops out, as a direction needs; rotation and scale still
// apply.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return (*this * Vector4{v.x, v.y, v.z, 0}).xyz(); }

// For a pure rotation this equals the inverse, at far less cost.
Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r.at(row, c) = at(c, row);
    return r;
}

// Works on the flat array. Inverting a transposed matrix gives the transposed inverse, so the
// formulas hold for row or column storage alike.
Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion (the form used by most GL math libraries).
    const auto& a = m;
    // Holds the adjugate, the transposed cofactors, until the division by the determinant at the
    // end.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first four stored elements, reusing cofactors already worked out.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A singular matrix yields the identity, so callers get no sign of failure. The limit applies
    // to the determinant: a uniform scale of 0.001 gives 1e-9 and passes, while 1e-7 gives about
    // 1e-21 and does not.
    if (std::fabs(det) < 1e-20f) return identity();
    Matrix4x4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// The columns are the rotated right, up and forward axes, which is where the matrix must send the
// unit axes.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Vector3 x = q * Vector3::right(), y = q * Vector3::up(), z = q * Vector3::forward();
    Matrix4x4 r;
    r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
    r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
    r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

// Scales first, then rotates, then moves. With t = (5, 0, 0), no rotation and scale 2, the point
// (1, 0, 0) goes to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) { return Translate(t) * Rotate(q) * Scale(s); }

// A 90 degree field of view gives f = 1. With zNear 1 and zFar 3 the depth row is -2 and -3: z =
// -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. Aspect must not be zero, and the two planes
// must differ.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
    Matrix4x4 r;
    // Clears the identity's diagonal: the bottom-right cell has to be 0 so that w becomes -z
    // alone.
    r.m.fill(0);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (zFar + zNear) / (zNear - zFar);
    r.at(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    r.at(3, 2) = -1;
    return r;
}

// Maps each range to -1..1 without perspective: left 0 and right 10 give scale 0.2 and offset -1,
// so x = 10 lands on 1. Each pair of bounds must differ, as their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r.at(0, 0) = 2 / (right - left);
    r.at(1, 1) = 2 / (top - bottom);
    r.at(2, 2) = -2 / (zFar - zNear);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// Builds the inverse of the camera's placement directly: the axes become rows, and the offsets are
// the eye's dot products with them. The forward row is negated, so a point one unit ahead of the
// eye gets z = -1.
Matrix4x4 Matrix4x4::View(Vector3 eye, Quaternion rotation) {
    Vector3 x = rotation * Vector3::right(), y = rotation * Vector3::up(), z = rotation * Vector3::forward();
    Matrix4x4 r;
    r.at(0, 0) = x.x, r.at(0, 1) = x.y, r.at(0, 2) = x.z, r.at(0, 3) = -Vector3::Dot(x, eye);
    r.at(1, 0) = y.x, r.at(1, 1) = y.y, r.at(1, 2) = y.z, r.at(1, 3) = -Vector3::Dot(y, eye);
    r.at(2, 0) = -z.x, r.at(2, 1) = -z.y, r.at(2, 2) = -z.z, r.at(2, 3) = Vector3::Dot(z, eye);
    return r;
}

// The direction is passed on without normalising; target and eye should differ, or there is no
// direction to look in.
Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    return View(eye, Quaternion::LookRotation(target - eye, up));
}

}  // namespace crumple
