/*
 * Lays railway track along each polyline and gathers its pieces into chunked meshes. Prepare walks
 * a line twice: once sample by sample for the bed and the two rails, then by distance for the
 * sleepers, whose spacing is independent of the samples. Both passes take heights from the same
 * ground lookup and ask the map's roads whether a point is covered, which decides where the bed
 * and sleepers stop and the rails sink. The chunk count is kept at the end.
 */
#include "game/world/rail_track.h"

#include <cmath>

#include "game/world/chunked_pieces.h"
#include "game/world/road_network.h"
#include "game/world/road_path.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kBed = 0.25f;  // the bed's top over the ground
constexpr float kSleeper[3] = {2.5f, 0.12f, 0.24f};  // across, up, along
constexpr float kRail[2] = {0.07f, 0.14f};           // width, height
constexpr float kStep = 2;                            // metres of rail a piece
constexpr float kRoadTop = 0.11f;  // a rail's top over the ground at a level crossing: just over the road

}  // namespace

void RailTrack::Describe(ComponentClass<RailTrack>& c) {
    c.Setter("lines", "list of lines of [x, z] or [x, y, z] points", [](RailTrack& t, const FieldValue& v) { t.lines = ReadPolylines(v, 2); });
    c.Setter("gauge", "float metres", [](RailTrack& t, const FieldValue& v) {
        t.gauge = v.Float();
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(t.gauge >= 0.5f && t.gauge <= 2.5f)) throw FieldError("goes from 0.5 to 2.5 metres");
    });
    c.Setter("sleeperSpacing", "float metres", [](RailTrack& t, const FieldValue& v) {
        t.sleeperSpacing = v.Float();
        if (!(t.sleeperSpacing >= 0.3f && t.sleeperSpacing <= 5)) throw FieldError("goes from 0.3 to 5 metres");
    });
    c.Setter("bedWidth", "float metres", [](RailTrack& t, const FieldValue& v) {
        t.bedWidth = v.Float();
        // The smallest bed is just wider than the 2.5 m sleepers.
        if (!(t.bedWidth == 0 || (t.bedWidth >= 2.6f && t.bedWidth <= 10))) throw FieldError("0, or from 2.6 to 10 metres");
    });
    c.Field("solid", &RailTrack::solid);
    c.Setter("chunkSize", "float metres", [](RailTrack& t, const FieldValue& v) {
        t.chunkSize = v.Float();
        RequirePositive(t.chunkSize, "chunkSize");
    });
}

void RailTrack::Prepare() {
    const GroundProbe ground(*this);
    ChunkedPieces pieces(chunkSize);
    // Without a bed the sleepers and rails are set from the ground itself.
    const float raised = bedWidth > 0 ? kBed : 0;
    // Where the track crosses a road it is a level crossing: no bed or sleepers, the rails
    // sunk in the road so their tops stand just over its surface.
    std::vector<const RoadNetwork*> roads;
    for (const RoadNetwork* n : FindObjectsOfType<RoadNetwork>()) roads.push_back(n);
    Vector3 origin = transform().position();
    auto onRoad = [&](Vector2 p) {
        for (const RoadNetwork* n : roads)
            if (n->Covers(origin.x + p.x, origin.z + p.y)) return true;
        return false;
    };
    for (const auto& line : lines) {
        RoadPath path(line, false, kStep);
        // The ground at a point `offset` across the track at sample s.
        auto onGround = [&](const RoadSample& s, float offset) {
            Vector2 p = s.at + s.across * offset;
            // A height given with the line wins over the ground, and then holds for the whole
            // width of the track.
            float y = s.height ? *s.height : ground(p.x, p.y);
            return Vector3{p.x, y, p.y};
        };
        const auto& samples = path.samples();
        for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
            const RoadSample &a = samples[k], &b = samples[k + 1];
            Vector3 mid = onGround(a, 0);
            // One covered end is enough, so a step that only reaches into the road already loses
            // its bed.
            bool crossing = onRoad(a.at) || onRoad(b.at);
            // Solved backwards from the rail's top: 0.11 - 0.12 - 0.14 gives -0.15, so adding the
            // sleeper and rail heights again comes to kRoadTop.
            float bed = crossing ? kRoadTop - kSleeper[1] - kRail[1] : raised;
            if (bedWidth > 0 && !crossing) {
                // The bed: a flat top at the centre line's height, sloping sides into the ground.
                float half = bedWidth * 0.5f, foot = half + 0.5f;
                // The foot of each slope goes 0.2 m under the ground at its own offset, so uneven
                // ground leaves no gap below the bed.
                Vector3 up{0, bed, 0}, sink{0, -0.2f, 0};
                auto at = [&](const RoadSample& s, float o, Vector3 lift) {
                    // The height comes from the centre line whatever the offset, which keeps the
                    // top level from side to side.
                    Vector3 g = onGround(s, 0);
                    Vector2 p = s.at + s.across * o;
                    return Vector3{p.x, g.y, p.y} + lift;
                };
                auto face = [&](Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
                    pieces.Look(mid, "gravel").Quad(p0, p1, p2, p3);
                    if (solid) pieces.Solid(mid).Quad(p0, p1, p2, p3);
                };
                face(at(a, -half, up), at(b, -half, up), at(b, half, up), at(a, half, up));
                face(at(a, half, up), at(b, half, up), onGround(b, foot) + sink, onGround(a, foot) + sink);
                face(onGround(a, -foot) + sink, onGround(b, -foot) + sink, at(b, -half, up), at(a, -half, up));
            }
            for (float side : {-1.0f, 1.0f}) {
                // The gauge is measured between the rails' inner faces, so half a rail is added:
                // (1.435 + 0.07) / 2 puts the centre at 0.7525 and the inner face at 0.7175.
                float o = side * (gauge + kRail[0]) * 0.5f;
                Vector3 from = onGround(a, 0) + Vector3{a.across.x * o, bed + kSleeper[1], a.across.y * o};
                Vector3 to = onGround(b, 0) + Vector3{b.across.x * o, bed + kSleeper[1], b.across.y * o};
                pieces.Look(mid, "metal").Beam(from, to, kRail[0], kRail[1]);
                if (solid) pieces.Solid(mid).Beam(from, to, kRail[0], kRail[1]);
            }
        }
        // Starts half a spacing in: 0.325, 0.975 and so on at the default.
        for (float d = sleeperSpacing * 0.5f; d < path.length(); d += sleeperSpacing) {
            RoadSample s = path.At(d);
            if (onRoad(s.at)) continue;
            // The box is placed by its centre, hence half its height; the 0.02 taken off sets its
            // underside into the bed.
            Vector3 centre = onGround(s, 0) + Vector3{0, raised + kSleeper[1] * 0.5f - 0.02f, 0};
            Vector2 along{-s.across.y, s.across.x};
            // The angle is measured from +z towards +x, in degrees: track running along +x gives
            // 90.
            float yaw = std::atan2(along.x, along.y) * 57.29578f;
            // Sleepers are drawn only; the collider is made of the bed and rails.
            pieces.Look(centre, "wood").Box(centre, {kSleeper[0], kSleeper[1], kSleeper[2]}, Quaternion::AngleAxis(yaw, Vector3::up()));
        }
    }
    chunks_ = pieces.Build(gameObject(), "Track", 0.6f, false);
}

}  // namespace crumple
