/*
 * Builds a pipe's geometry from a polyline: a tube for each run, a short fatter collar at each
 * point, and box supports below. Prepare makes the pipe's mesh first, then asks SupportPoints
 * where the boxes stand, and adds their mesh only if there are some. Describe registers the fields
 * with the limits that the other two lean on when they index, divide and normalize.
 */
#include "game/world/pipe.h"

#include <algorithm>
#include <cmath>

#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kFlangeGrowth = 1.25f;  // of the radius
constexpr float kFlangeLength = 0.12f;

}  // namespace

std::vector<Vector3> Pipe::SupportPoints() const {
    std::vector<Vector3> at;
    if (supportSpacing <= 0) return at;
    // Each run is shared out on its own and a support stands mid-share, so none lands on a joint:
    // 13 m at a spacing of 6 gives 2, at 3.25 and 9.75 m.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        float length = Vector3::Distance(a, b);
        // Evenly along each run, about the spacing apart.
        int count = std::max(1, static_cast<int>(std::floor(length / supportSpacing)));
        for (int k = 0; k < count; ++k) {
            Vector3 p = Vector3::Lerp(a, b, (static_cast<float>(k) + 0.5f) / static_cast<float>(count));
            // Heights count from the object's y = 0; where the underside is at 0.3 or lower there
            // is no support.
            if (p.y - radius > 0.3f) at.push_back(p);
        }
    }
    return at;
}

void Pipe::Prepare() {
    world::PieceBuilder pipe, supports;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) pipe.Tube(points[i], points[i + 1], radius, sides);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A flange astride each joint, along the run it starts (the last one along the run it ends).
        Vector3 dir = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
        dir = dir.normalized();
        Vector3 a = points[i] - dir * (kFlangeLength / 2), b = points[i] + dir * (kFlangeLength / 2);
        pipe.Tube(a, b, radius * kFlangeGrowth, sides);
        // The discs close the flange's two faces, and at the first and last points they close the
        // pipe as well.
        pipe.Disc(a, -dir, radius * kFlangeGrowth, sides);
        pipe.Disc(b, dir, radius * kFlangeGrowth, sides);
    }
    world::AddPart(gameObject(), "Pipe", pipe.Build("Pipe"), world::Surface(material), true);
    for (Vector3 p : SupportPoints()) {
        float top = p.y - radius;
        // Centred at half its height, the column spans y = 0 to the pipe's underside.
        supports.Box({p.x, top / 2, p.z}, {0.3f, top, 0.3f});
        supports.Box({p.x, top - 0.08f, p.z}, {radius * 2.6f, 0.16f, 0.4f});  // the saddle
    }
    if (!supports.empty()) {
        world::AddPart(gameObject(), "Supports", supports.Build("PipeSupports"), world::Surface(supportMaterial), true);
    }
}

void Pipe::Describe(ComponentClass<Pipe>& c) {
    c.Setter("points", "list of at least 2 vector3, no two in a row the same", [](Pipe& p, const FieldValue& v) {
        // Read into a local list first, so a refused value leaves the old points in place.
        std::vector<Vector3> points;
        FieldCodec<std::vector<Vector3>>::Read(points, v);
        if (points.size() < 2) throw FieldError("needs at least 2 points, has " + std::to_string(points.size()));
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Prepare normalizes the difference of neighbouring points, which needs a real length.
            if (Vector3::Distance(points[i], points[i + 1]) < 0.05f) {
                throw FieldError("points " + std::to_string(i) + " and " + std::to_string(i + 1) + " are the same");
            }
        }
        p.points = std::move(points);
    });
    world::FloatField(c, "radius", &Pipe::radius, 0.05f, 5);
    world::FloatField(c, "supportSpacing", &Pipe::supportSpacing, 0, 100);
    world::IntField(c, "sides", &Pipe::sides, 6, 48);
    world::SurfaceField(c, "material", &Pipe::material);
    world::SurfaceField(c, "supportMaterial", &Pipe::supportMaterial);
}

}  // namespace crumple
