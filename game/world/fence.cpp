/*
 * Sets posts along each line and joins neighbouring ones with rails, boards or a barrier beam.
 * Prepare samples a line into posts, finds the foot of each on the ground and hands the shapes to
 * builders sorted by chunk, which become child objects at the end. Looks and colliders are made
 * from the same shapes, so they match.
 */
#include "game/world/fence.h"

#include "game/world/chunked_pieces.h"
#include "game/world/road_path.h"
#include "game/world/surface_materials.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kPost = 0.12f;        // square section of a post
constexpr float kBarrierHeight = 0.75f;

}  // namespace

void Fence::Describe(ComponentClass<Fence>& c) {
    c.Setter("lines", "list of lines of [x, z] or [x, y, z] points",
             [](Fence& f, const FieldValue& v) { f.lines = ReadPolylines(v, 2); });
    c.Enum("style", &Fence::style, {{"rails", Style::Rails}, {"boards", Style::Boards}, {"barrier", Style::Barrier}});
    c.Setter("height", "float metres", [](Fence& f, const FieldValue& v) {
        f.height = v.Float();
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(f.height >= 0.3f && f.height <= 6)) throw FieldError("goes from 0.3 to 6 metres");
    });
    c.Setter("postSpacing", "float metres", [](Fence& f, const FieldValue& v) {
        f.postSpacing = v.Float();
        if (!(f.postSpacing >= 0.5f && f.postSpacing <= 20)) throw FieldError("goes from 0.5 to 20 metres");
    });
    c.Setter("postMaterial", "surface material name", [](Fence& f, const FieldValue& v) { f.postMaterial = ReadSurfaceMaterialName(v); });
    c.Setter("panelMaterial", "surface material name", [](Fence& f, const FieldValue& v) { f.panelMaterial = ReadSurfaceMaterialName(v); });
    c.Field("solid", &Fence::solid);
    c.Setter("chunkSize", "float metres", [](Fence& f, const FieldValue& v) {
        f.chunkSize = v.Float();
        RequirePositive(f.chunkSize, "chunkSize");
    });
}

void Fence::Prepare() {
    const GroundProbe ground(*this);
    ChunkedPieces pieces(chunkSize);
    // A barrier ignores `height` and is 0.75 tall.
    float tall = style == Style::Barrier ? kBarrierHeight : height;
    auto foot = [&](const RoadSample& s) {
        // The sample's second coordinate is z on the ground plan. Its own height wins when it has
        // one; otherwise the terrain's is used.
        return Vector3{s.at.x, s.height ? *s.height : ground(s.at.x, s.at.y), s.at.y};
    };
    // A piece goes to its look and, when the fence is solid, to the chunk's collider too.
    auto add = [&](Vector3 at, const std::string& look, const auto& shape) {
        shape(pieces.Look(at, look));
        if (solid) shape(pieces.Solid(at));
    };
    auto beam = [&](Vector3 from, Vector3 to, float width, float h) {
        // The whole span goes to the chunk of its first post, even when it ends in the next chunk.
        add(from, panelMaterial, [&](world::PieceBuilder& b) { b.Beam(from, to, width, h); });
    };
    for (const auto& line : lines) {
        RoadPath path(line, false, postSpacing);
        const auto& posts = path.samples();
        for (std::size_t i = 0; i < posts.size(); ++i) {
            Vector3 at = foot(posts[i]);
            // Each post's foot is a little in the ground, so a slope shows no gap under it.
            Vector3 centre = at + Vector3{0, tall * 0.5f - 0.1f, 0};
            // For a fence 1 tall the box is 1.2 high round a centre at 0.4, so it runs from 0.2
            // under the ground to exactly 1 above it.
            add(at, postMaterial, [&](world::PieceBuilder& b) { b.Box(centre, {kPost, tall + 0.2f, kPost}); });
            // The last post has no span after it.
            if (i + 1 == posts.size()) break;
            Vector3 next = foot(posts[i + 1]);
            switch (style) {
                case Style::Rails:
                    for (float share : {0.4f, 0.82f}) {
                        Vector3 lift{0, tall * share, 0};
                        // Both ends are lifted by the same amount above their own feet, so the
                        // rails follow the slope.
                        beam(at + lift, next + lift, 0.05f, 0.1f);
                    }
                    break;
                case Style::Boards: beam(at + Vector3{0, 0.05f, 0}, next + Vector3{0, 0.05f, 0}, 0.04f, tall - 0.1f); break;
                case Style::Barrier:
                    beam(at + Vector3{0, 0.4f, 0}, next + Vector3{0, 0.4f, 0}, 0.1f, 0.32f);
                    break;
            }
        }
    }
    chunks_ = pieces.Build(gameObject(), "Fence", 0.5f, true);
}

}  // namespace crumple
