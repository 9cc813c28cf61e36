#pragma once
// The roads of a map: polylines turned into meshes on waking. Each road is an asphalt strip of
// its width laid a few centimetres over the ground (following the terrain, or at the heights
// its [x, y, z] points give), with kerbs and pavements along its sides, painted centre, lane and
// edge lines, and zebra crossings at given points. Where roads meet, kerbs and markings stop at
// the other road's edge, and a road that crosses another lies a little above it, so the two
// surfaces never fight. The geometry is gathered in square chunks (one child object "Roads i,j"
// each, one part per material and one collider of the solid parts), so the view culls it and a
// map's roads draw with a few materials.
#include <string>
#include <vector>

#include "game/world/road_path.h"
#include "game/world/shape_fields.h"
#include "platform/engine.h"

namespace crumple {

enum class CentreLine { None, Dashed, Solid, Double };

struct RoadSpec {
    std::vector<LinePoint> points;
    bool closed = false;  // the last point joins the first
    float width = 8;      // kerb to kerb, metres
    int lanes = 2;
    float kerbHeight = 0.15f;   // 0: no kerbs (a country road, a track)
    float pavementWidth = 2.5f; // beyond each kerb; 0: none
    CentreLine centreLine = CentreLine::Dashed;
    bool edgeLines = true;
    std::string material = "asphalt";
    std::string kerbMaterial = "concrete";
    std::string pavementMaterial = "pavement";
    std::string centreMaterial = "paint_white";
    std::vector<Vector2> crossings;  // zebra crossings at the road's points nearest these
};

class RoadNetwork : public Component {
public:
    static void Describe(ComponentClass<RoadNetwork>& c);

    std::vector<RoadSpec> roads;
    float chunkSize = 400;
    float lift = 0.06f;   // the road surface over the ground, metres
    float friction = 0.9f;

    void Prepare() override;

    int chunkCount() const { return chunks_; }
    // Whether a world point lies on one of the roads, pavements included (a track or a fence
    // that crosses a road gives way there).
    bool Covers(float x, float z) const;

private:
    int chunks_ = 0;
    mutable std::vector<RoadPath> paths_;  // the roads' centre lines, made on first use
};

}  // namespace crumple
