/*
 * Turns a road network into chunked meshes in two stages. The constructor samples each road's
 * centre line, boxes it, places its crossings, gives it a level and picks its cross-sections;
 * Build then lays surface, sides and paint over these and makes the objects. Point sets the height
 * of every corner and Quad files every face under its chunk, look and collider, so the parts of a
 * road agree on both. The per-road lists share one index, the road's place in the network.
 */
#include "game/world/road_mesher.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/world/chunked_pieces.h"
#include "game/world/surface_materials.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kStep = 3;            // metres between the samples of a road's centre line
// With samples exactly 3 m apart, a flat straight road gets sections 39 m apart.
constexpr float kMaxSection = 40;     // at most this far between two cross-sections
constexpr float kFlatEnough = 0.015f; // metres the surface may stand off the ground between them
constexpr float kKerbWidth = 0.3f;
// More than one level step: paint on a level 0 road would stand above a level 1 surface laid over
// it, so lines are left out in junctions.
constexpr float kPaintRise = 0.02f;   // paint over its road's surface
constexpr float kLineWidth = 0.15f;
constexpr float kEdgeLineInset = 0.35f;
constexpr float kDash = 3, kDashGap = 6;
constexpr float kCrossingHalfLength = 2;  // a zebra is 4 m along the road
constexpr float kFoot = 0.3f;             // how far a pavement's outer face reaches into the ground

Vector3 Up() { return {0, 1, 0}; }
Vector3 Across3(const RoadSample& s) { return Vector3{s.across.x, 0, s.across.y}.normalized(); }

}  // namespace

// Order matters here. Levels compare each road with the boxes and paths of others, and Sections
// looks for junctions with any road, so both wait until every path, box and crossing is in place.
RoadMesher::RoadMesher(RoadNetwork& network) : network_(network), ground_(network) {
    for (const RoadSpec& road : network_.roads) {
        paths_.emplace_back(road.points, road.closed, kStep);
        // Starts inside out, so the first sample sets both corners.
        Bounds2 box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
        float reach = road.width * 0.5f + road.pavementWidth + kKerbWidth + 1;
        for (const RoadSample& s : paths_.back().samples()) {
            box.lo = {std::min(box.lo.x, s.at.x - reach), std::min(box.lo.y, s.at.y - reach)};
            box.hi = {std::max(box.hi.x, s.at.x + reach), std::max(box.hi.y, s.at.y + reach)};
        }
        boxes_.push_back(box);
        std::vector<float> crossings;
        // A crossing is given as a point on the map; from here on it is a distance along the road.
        for (Vector2 c : road.crossings) crossings.push_back(paths_.back().Project(c));
        crossingsAt_.push_back(std::move(crossings));
    }
    AssignLevels();
    for (std::size_t r = 0; r < paths_.size(); ++r) sections_.push_back(Sections(r));
}

// Thins the samples greedily: from the last one kept it stretches a straight piece as far as the
// checks allow, then keeps its end. The first and last samples always stay.
std::vector<RoadSample> RoadMesher::Sections(std::size_t r) const {
    const auto& samples = paths_[r].samples();
    float half = network_.roads[r].width * 0.5f + network_.roads[r].pavementWidth + kKerbWidth;
    auto height = [&](const RoadSample& s, float offset) { return s.height ? *s.height : Ground(s.at + s.across * offset); };
    // Whether the straight piece from samples[i] to samples[j] stays on the ground (at the
    // centre and both outer edges) over every sample between them.
    // Near a junction or a crossing every sample stays: kerbs and paint stop there.
    float edge = network_.roads[r].width * 0.5f + 0.1f;
    std::vector<bool> busy(samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const RoadSample& s = samples[k];
        // The centre and a point just outside each edge are tested, so a road that meets only one
        // side still counts.
        busy[k] = NearCrossing(r, s.distance) || InOtherRoad(r, s.at, 2) || InOtherRoad(r, s.at + s.across * edge, 2) ||
                  InOtherRoad(r, s.at - s.across * edge, 2);
    }
    auto straight = [&](std::size_t i, std::size_t j) {
        const RoadSample &a = samples[i], &b = samples[j];
        // Only skipped samples must be quiet; a busy one may end a piece, but the next piece from
        // it goes just one sample on.
        if (b.distance - a.distance > kMaxSection || busy[i]) return false;
        for (std::size_t k = i + 1; k < j; ++k) {
            const RoadSample& s = samples[k];
            if (busy[k]) return false;
            if ((s.across - a.across).magnitude() > 1e-4f) return false;  // a corner is always kept
            float t = (s.distance - a.distance) / (b.distance - a.distance);
            for (float o : {-half, 0.0f, half}) {
                // Compares the ground with the straight line at the same share of the way: ends at
                // 10.00 and 10.30 give 10.15 midway, so ground at 10.17 is 0.02 off and stops the
                // piece.
                float line = height(a, o) + (height(b, o) - height(a, o)) * t;
                if (std::fabs(line - height(s, o)) > kFlatEnough) return false;
            }
        }
        return true;
    };
    std::vector<RoadSample> kept;
    if (samples.empty()) return kept;
    std::size_t from = 0;
    kept.push_back(samples[0]);
    while (from + 1 < samples.size()) {
        // The next sample is taken without a check, so the loop always moves on.
        std::size_t to = from + 1;
        while (to + 1 < samples.size() && straight(from, to + 1)) ++to;
        kept.push_back(samples[to]);
        from = to;
    }
    return kept;
}

// Fills the chunks from all roads first, since roads share them, then makes one object per chunk
// with a child for each look. Call it once: the chunks are not emptied, so a second call would lay
// every face again.
int RoadMesher::Build() {
    for (std::size_t r = 0; r < paths_.size(); ++r) {
        Carriageway(r);
        Sides(r);
        Markings(r);
        Crossings(r);
    }
    for (auto& [key, chunk] : chunks_) {
        std::string name = std::to_string(key.first) + "," + std::to_string(key.second);
        GameObject* object = GameObject::Create("Roads " + name, &network_.transform());
        // A chunk can hold nothing but paint, which has no collider.
        if (!chunk.solid.empty()) {
            auto* collider = object->AddComponent<MeshCollider>();
            collider->setSharedMesh(chunk.solid.Build("Road collider " + name));
            collider->friction = network_.friction;
        }
        for (auto& [look, writer] : chunk.looks) {
            GameObject* part = GameObject::Create(look, &object->transform());
            part->AddComponent<MeshFilter>()->sharedMesh = writer.Build("Roads " + name + " " + look);
            auto* renderer = part->AddComponent<MeshRenderer>();
            renderer->sharedMaterial = SurfaceMaterial(look);
            renderer->castShadows = false;  // a few centimetres over the ground: nothing to see
        }
    }
    return static_cast<int>(chunks_.size());
}

void RoadMesher::AssignLevels() {
    // Each road takes the lowest level none of the earlier roads it overlaps has, so a
    // crossing's two surfaces are a level apart; a grid of streets needs two levels.
    levels_.assign(paths_.size(), 0);
    for (std::size_t r = 0; r < paths_.size(); ++r) {
        std::set<int> taken;
        for (std::size_t q = 0; q < r; ++q) {
            // The distance between centre lines at which the two surfaces touch: 7 m for roads 8
            // and 6 wide.
            float reach = network_.roads[q].width * 0.5f + network_.roads[r].width * 0.5f;
            for (const RoadSample& s : paths_[r].samples()) {
                const Bounds2& b = boxes_[q];
                if (s.at.x < b.lo.x || s.at.x > b.hi.x || s.at.y < b.lo.y || s.at.y > b.hi.y) continue;
                if (paths_[q].Covers(s.at, reach)) {
                    // One shared spot is enough to rule out that level. Three roads that all
                    // overlap each other end up on 0, 1 and 2.
                    taken.insert(levels_[q]);
                    break;
                }
            }
        }
        while (taken.count(levels_[r])) ++levels_[r];
    }
}

float RoadMesher::Ground(Vector2 at) const { return ground_(at.x, at.y); }

// Place and height are looked up at separate offsets, so a kerb or pavement can lie further out
// yet keep the height of the carriageway's edge. A sample with its own height ignores
// heightOffset.
Vector3 RoadMesher::Point(std::size_t r, const RoadSample& s, float offset, float heightOffset, float rise) const {
    Vector2 plan = s.at + s.across * offset;
    float base = s.height ? *s.height : Ground(s.at + s.across * heightOffset);
    return {plan.x, base + network_.lift + kLevelStep * static_cast<float>(levels_[r]) + rise, plan.y};
}

bool RoadMesher::InOtherRoad(std::size_t r, Vector2 p, float margin) const {
    for (std::size_t q = 0; q < paths_.size(); ++q) {
        if (q == r) continue;
        const Bounds2& b = boxes_[q];
        // The box test is cheap and spares most far-off roads the search along their path.
        if (p.x < b.lo.x || p.x > b.hi.x || p.y < b.lo.y || p.y > b.hi.y) continue;
        if (paths_[q].Covers(p, network_.roads[q].width * 0.5f + margin)) return true;
    }
    return false;
}

bool RoadMesher::NearCrossing(std::size_t r, float distance) const {
    // Reaches 2.6 m each way, which leaves 0.6 m clear beyond the zebra's ends.
    return std::any_of(crossingsAt_[r].begin(), crossingsAt_[r].end(),
                       [&](float at) { return std::fabs(at - distance) < kCrossingHalfLength + 0.6f; });
}

void RoadMesher::Quad(const std::string& look, bool solid, const Vector3 (&corners)[4], const Vector2 (&uv)[4],
                      Vector3 outward) {
    float size = network_.chunkSize;
    Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    // The middle decides, so a face across a border goes whole into one chunk. The floor matters
    // below zero: at size 400, x = -10 belongs to chunk -1, while a bare cast would put it in 0.
    Chunk& chunk = chunks_[{static_cast<int>(std::floor(mid.x / size)), static_cast<int>(std::floor(mid.z / size))}];
    chunk.looks[look].Face(corners, uv, outward);
    if (solid) chunk.solid.Face(corners, uv, outward);
}

void RoadMesher::Carriageway(std::size_t r) {
    const RoadSpec& road = network_.roads[r];
    const auto& samples = sections_[r];
    // Strips across, one a lane (two at least), so the surface follows the ground across too.
    int strips = std::clamp(road.lanes, 2, 4);
    float half = road.width * 0.5f;
    for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
        const RoadSample &a = samples[k], &b = samples[k + 1];
        for (int j = 0; j < strips; ++j) {
            float o0 = -half + road.width * static_cast<float>(j) / static_cast<float>(strips);
            float o1 = -half + road.width * static_cast<float>(j + 1) / static_cast<float>(strips);
            // Each corner takes the ground at its own offset, and neighbouring strips and sections
            // share their corners, so the surface has no cracks.
            Vector3 c[4] = {Point(r, a, o0, o0, 0), Point(r, a, o1, o1, 0), Point(r, b, o1, o1, 0), Point(r, b, o0, o0, 0)};
            Vector2 uv[4] = {{a.distance, o0 + half}, {a.distance, o1 + half}, {b.distance, o1 + half}, {b.distance, o0 + half}};
            Quad(road.material, true, c, uv, Up());
        }
    }
}

void RoadMesher::Sides(std::size_t r) {
    const RoadSpec& road = network_.roads[r];
    if (road.kerbHeight <= 0 && road.pavementWidth <= 0) return;
    const auto& samples = sections_[r];
    float edge = road.width * 0.5f;
    // Without a kerb height the pavement starts right at the carriageway's edge, level with it.
    float kerb = road.kerbHeight > 0 ? kKerbWidth : 0;
    float outer = edge + kerb + road.pavementWidth;
    float h = road.kerbHeight;
    for (float side : {-1.0f, 1.0f}) {
        for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
            const RoadSample &a = samples[k], &b = samples[k + 1];
            // Where another road's carriageway is, the kerb stops so cars can drive on.
            float test = side * (edge + 0.1f);
            // One end in the other road drops the whole piece. Sections keeps every sample near a
            // junction, so the opening stays close to the road's real width.
            if (InOtherRoad(r, a.at + a.across * test, 0.3f) || InOtherRoad(r, b.at + b.across * test, 0.3f)) continue;
            Vector3 out = Across3(a) * side;
            float e = side * edge;
            auto strip = [&](float o0, float o1, const std::string& look) {
                // Both offsets use the height at the edge, which keeps the kerb and pavement level
                // across even where the ground slopes.
                Vector3 c[4] = {Point(r, a, o0, e, h), Point(r, a, o1, e, h), Point(r, b, o1, e, h), Point(r, b, o0, e, h)};
                Vector2 uv[4] = {{a.distance, o0}, {a.distance, o1}, {b.distance, o1}, {b.distance, o0}};
                Quad(look, true, c, uv, Up());
            };
            if (h > 0) {
                // The kerb's upright face looks in at the carriageway, hence the reversed
                // direction below.
                Vector3 c[4] = {Point(r, a, e, e, 0), Point(r, b, e, e, 0), Point(r, b, e, e, h), Point(r, a, e, e, h)};
                Vector2 uv[4] = {{a.distance, 0}, {b.distance, 0}, {b.distance, h}, {a.distance, h}};
                Quad(road.kerbMaterial, true, c, uv, -out);
                strip(e, side * (edge + kerb), road.kerbMaterial);
            }
            if (road.pavementWidth > 0) strip(side * (edge + kerb), side * outer, road.pavementMaterial);
            // The outer face reaches into the ground, so no gap shows where the ground falls away.
            float o = side * outer;
            // Cancels the lift and level that Point adds, so the lower edge ends 0.3 m under the
            // ground whatever the road's level.
            float drop = -network_.lift - kFoot - kLevelStep * static_cast<float>(levels_[r]);
            Vector3 c[4] = {Point(r, a, o, e, h), Point(r, b, o, e, h), Point(r, b, o, o, drop), Point(r, a, o, o, drop)};
            Vector2 uv[4] = {{a.distance, h}, {b.distance, h}, {b.distance, drop}, {a.distance, drop}};
            Quad(road.pavementWidth > 0 ? road.pavementMaterial : road.kerbMaterial, true, c, uv, out);
        }
    }
}

void RoadMesher::Markings(std::size_t r) {
    const RoadSpec& road = network_.roads[r];
    float length = paths_[r].length();
    float half = road.width * 0.5f;
    // Only an even number of lanes has a border in the middle; with an odd number the centre lies
    // inside a lane and gets no line.
    bool centred = road.lanes % 2 == 0;
    if (centred) {
        switch (road.centreLine) {
            case CentreLine::None: break;
            case CentreLine::Dashed: Paint(r, 0, kLineWidth, 0, length, kDash, kDashGap, road.centreMaterial, true); break;
            case CentreLine::Solid: Paint(r, 0, kLineWidth, 0, length, 0, 0, road.centreMaterial, true); break;
            case CentreLine::Double:
                // Each line spans 0.07 to 0.19 from the centre, which leaves 0.14 m between the
                // two.
                for (float o : {-0.13f, 0.13f}) Paint(r, o, 0.12f, 0, length, 0, 0, road.centreMaterial, true);
                break;
        }
    }
    // Lane lines between the lanes that run the same way (the centre is the centre line's).
    for (int k = 1; k < road.lanes; ++k) {
        // With 4 lanes this skips k = 2 and paints the quarter lines at 1 and 3.
        if (centred && k * 2 == road.lanes) continue;
        float o = -half + road.width * static_cast<float>(k) / static_cast<float>(road.lanes);
        Paint(r, o, kLineWidth, 0, length, kDash, kDashGap, "paint_white", true);
    }
    if (road.edgeLines) {
        for (float side : {-1.0f, 1.0f}) {
            Paint(r, side * (half - kEdgeLineInset), kLineWidth, 0, length, 0, 0, "paint_white", true);
        }
    }
}

void RoadMesher::Crossings(std::size_t r) {
    const RoadSpec& road = network_.roads[r];
    float half = road.width * 0.5f;
    for (float at : crossingsAt_[r]) {
        // Here o is a bar's near edge, and bars half a metre wide start every metre. A road 8 m
        // wide gets 7, from -3.4 to 2.6; the small extra keeps a last bar that rounding would
        // lose.
        for (float o = -half + 0.6f; o <= half - 0.6f + 1e-3f; o += 1.0f) {
            // keepClear must be off, or NearCrossing would drop the zebra itself.
            Paint(r, o + 0.25f, 0.5f, at - kCrossingHalfLength, at + kCrossingHalfLength, 0, 0, "paint_white", false);
        }
    }
}

void RoadMesher::Paint(std::size_t r, float offset, float width, float from, float to, float dash, float gap,
                       const std::string& look, bool keepClear) {
    const RoadPath& path = paths_[r];
    // Clamped to the road, so a zebra close to its end is cut short; if nothing is left, the loop
    // does not run.
    from = std::max(from, 0.0f);
    to = std::min(to, path.length());
    // Unbroken paint makes the period the whole stretch, so the loop runs once. Dashes of 3 with
    // gaps of 6 start at 0, 9, 18 and so on.
    float period = dash > 0 ? dash + gap : to - from;
    for (float d0 = from; d0 < to - 1e-3f; d0 += std::max(period, 1e-2f)) {
        float d1 = dash > 0 ? std::min(d0 + dash, to) : to;
        // Cut at the road's own cross-sections, so the paint lies on the surface under it.
        std::vector<float> cuts{d0};
        for (const RoadSample& s : sections_[r]) {
            // Sections within a millimetre of either end are passed over, as they would cut off
            // slivers. A dash from 9 to 12 with a section at 10 becomes 9 to 10 and 10 to 12.
            if (s.distance > d0 + 1e-3f && s.distance < d1 - 1e-3f) cuts.push_back(s.distance);
        }
        cuts.push_back(d1);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            RoadSample a = path.At(cuts[i]), b = path.At(cuts[i + 1]);
            RoadSample mid = path.At((cuts[i] + cuts[i + 1]) * 0.5f);
            // The middle of a piece decides for all of it, so a line breaks off at a cut and not
            // exactly at the junction's edge.
            if (keepClear && (InOtherRoad(r, mid.at + mid.across * offset, 1.0f) || NearCrossing(r, mid.distance))) continue;
            float o0 = offset - width * 0.5f, o1 = offset + width * 0.5f;
            Vector3 c[4] = {Point(r, a, o0, o0, kPaintRise), Point(r, a, o1, o1, kPaintRise), Point(r, b, o1, o1, kPaintRise),
                            Point(r, b, o0, o0, kPaintRise)};
            Vector2 uv[4] = {{a.distance, o0}, {a.distance, o1}, {b.distance, o1}, {b.distance, o0}};
            // Not solid: paint is only drawn, and cars roll on the surface under it.
            Quad(look, false, c, uv, Up());
        }
    }
}

}  // namespace crumple
