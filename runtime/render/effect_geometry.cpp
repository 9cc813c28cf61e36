/*
 * Turns particles and skid marks into plain triangles in world space, appended to a vertex list
 * that the caller owns. Each particle gets two half-axes, x and y, chosen by the effect's
 * settings, and its corners are the position plus or minus both. Quad then writes the six
 * vertices, with the glow and shape values repeated on each.
 */
#include "runtime/render/effect_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/particles.h"
#include "platform/render/skid_marks.h"

namespace crumple {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Corners c0..c3 go round the quad; uv (0,0) (1,0) (1,1) (0,1).
void Quad(std::vector<EffectVertex>& out, const Vector3 (&c)[4], Color color, float glow, float shape) {
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The two triangles share the diagonal from c0 to c2.
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({c[i], uv[i], color, glow, shape});
}

void Particle3(const ParticleSettings& s, const Particle& p, const BillboardBasis& b, std::vector<EffectVertex>& out) {
    float t = Mathf::Clamp01(p.normalizedAge());
    // Half the quad's side: sizes 1 to 3 at half the particle's life with scale 1 give 2 * 0.5 =
    // 1.
    float half = Mathf::Lerp(s.sizeStart, s.sizeEnd, t) * p.sizeScale * 0.5f;
    Color color = Mix(s.colorStart, s.colorEnd, t);
    float glow = Mathf::Lerp(s.glowStart, s.glowEnd, t);
    Vector3 x, y;
    float shape = 0;
    if (s.shards) {
        Quaternion q = Quaternion::AngleAxis(p.spin, p.spinAxis);
        x = q * Vector3::right() * half;
        y = q * Vector3::up() * half;
        shape = 1;
    } else if (s.stretchWithVelocity && p.velocity.sqrMagnitude() > 1e-4f) {
        Vector3 along = p.velocity.normalized();
        // Perpendicular to both the motion and the line to the eye, so the streak turns its broad
        // side to the viewer.
        Vector3 side = Vector3::Cross(along, b.eye - p.position).normalized();
        x = side * half;
        // Speed lengthens the streak: 10 units a second add 0.2 to each half.
        y = along * (half + p.velocity.magnitude() * 0.02f);
    } else {
        float a = p.spin * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
        // Turns the camera's right and up axes within their own plane, so the quad spins but still
        // faces the camera.
        x = (b.right * cs + b.up * sn) * half;
        y = (b.up * cs - b.right * sn) * half;
    }
    const Vector3 corners[4] = {p.position - x - y, p.position + x - y, p.position + x + y, p.position - x + y};
    Quad(out, corners, color, glow, shape);
}

}  // namespace

void AppendParticles(const ParticleEffect& effect, const BillboardBasis& basis, std::vector<EffectVertex>& out) {
    const auto& particles = effect.particles();
    // Sorts pointers rather than particles; squared distances give the same order without a square
    // root.
    std::vector<std::pair<float, const Particle*>> order;
    order.reserve(particles.size());
    for (const Particle& p : particles) order.emplace_back((p.position - basis.eye).sqrMagnitude(), &p);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    out.reserve(out.size() + order.size() * 6);
    for (const auto& [d, p] : order) Particle3(effect.settings, *p, basis, out);
}

void AppendSkidMarks(const SkidMarks& marks, std::vector<EffectVertex>& out) {
    for (const SkidMarks::Piece& piece : marks.pieces()) {
        // Without a joined previous edge there is nothing to span, so the piece adds no quad.
        if (!piece.joined) continue;
        Color c = marks.color;
        c.a *= piece.intensity;
        // Left and right swap on the far edge so the corners go round; v runs from 0 at the
        // previous edge to 1 at the new one.
        const Vector3 corners[4] = {piece.prevLeft, piece.prevRight, piece.right, piece.left};
        Quad(out, corners, c, 0, 2);
    }
}

}  // namespace crumple
