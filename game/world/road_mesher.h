#pragma once
// Turns a RoadNetwork's roads into its chunks' meshes: the carriageway draped on the ground,
// kerbs and pavements along the sides, painted lines and zebra crossings; kerbs and paint stop
// where another road's carriageway begins, and roads that overlap lie at slightly different
// heights so their surfaces never fight.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/world/chunked_pieces.h"
#include "game/world/mesh_parts.h"
#include "game/world/road_network.h"
#include "game/world/road_path.h"

namespace crumple {

class RoadMesher {
public:
    explicit RoadMesher(RoadNetwork& network);
    // Makes the chunk objects under the network's object; returns how many.
    int Build();

    // How much higher each level of overlapping roads lies than the one below.
    static constexpr float kLevelStep = 0.012f;

private:
    struct Chunk {
        std::map<std::string, MeshWriter> looks;
        MeshWriter solid;  // what cars drive on and hit: surface, kerbs, pavements
    };
    struct Bounds2 {
        Vector2 lo, hi;
    };

    void AssignLevels();
    // The cross-sections the road's surface is built from: the path's samples, leaving out
    // those where the ground runs straight enough from the last one kept to the next.
    std::vector<RoadSample> Sections(std::size_t r) const;
    void Carriageway(std::size_t r);
    void Sides(std::size_t r);
    void Markings(std::size_t r);
    void Crossings(std::size_t r);
    // A painted strip `width` wide centred `offset` across the road, from `from` to `to`
    // metres along it, in dashes of `dash` with `gap` between (gap 0: unbroken). `keepClear`
    // leaves out the pieces in a junction or on a crossing.
    void Paint(std::size_t r, float offset, float width, float from, float to, float dash, float gap,
               const std::string& look, bool keepClear);

    float Ground(Vector2 at) const;
    // A point of the road: `offset` metres across from the centre at sample `s`, at the height
    // of the road's surface `heightOffset` across, raised by `rise`.
    Vector3 Point(std::size_t r, const RoadSample& s, float offset, float heightOffset, float rise) const;
    bool InOtherRoad(std::size_t r, Vector2 p, float margin) const;
    bool NearCrossing(std::size_t r, float distance) const;
    void Quad(const std::string& look, bool solid, const Vector3 (&corners)[4], const Vector2 (&uv)[4], Vector3 outward);

    RoadNetwork& network_;
    GroundProbe ground_;
    std::vector<RoadPath> paths_;
    std::vector<std::vector<RoadSample>> sections_;  // per road
    std::vector<Bounds2> boxes_;
    std::vector<int> levels_;
    std::vector<std::vector<float>> crossingsAt_;  // per road, distances along it
    std::map<std::pair<int, int>, Chunk> chunks_;
};

}  // namespace crumple
