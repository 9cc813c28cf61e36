#pragma once
// The ground of a map, shaped by its fields (TerrainShape: hills, banks, earth ramps, pads,
// a rim) and meshed on waking in square chunks, each a child object "Chunk i,j" with its own
// renderer and concave mesh collider, so the view draws only the chunks it sees. Faces
// steeper than `slopeAngle` take the slope material (bare earth on the banks), as a child
// "Slope" of their chunk. A skirt of level ground, seen but not solid, runs on from the edge
// towards the horizon ("Skirt"). The object is placed, never rotated or scaled: heights are
// read in the map's metres around its position.
#include <optional>
#include <string>
#include <vector>

#include "game/world/terrain_shape.h"
#include "platform/engine.h"

namespace crumple {

class Terrain : public Component {
public:
    static void Describe(ComponentClass<Terrain>& c);

    TerrainShape shape;
    std::string material = "grass";
    std::string slopeMaterial = "dirt";  // empty: one material everywhere
    float slopeAngle = 30;               // degrees from level
    float chunkSize = 400;               // metres along each side of a chunk
    float friction = 0.8f;
    float skirt = 1500;  // metres of level ground shown (not solid) beyond the edge, to the horizon

    void Prepare() override;

    // The meshed surface's height at a world point, or nothing outside the terrain.
    std::optional<float> HeightAt(float x, float z) const;
    // The highest terrain surface of the loaded scenes at a world point (nothing where there
    // is no terrain): what a road lays itself on and what a spawn point is checked against.
    static std::optional<float> GroundHeightAt(float x, float z);

    int chunkCount() const { return chunks_; }

private:
    // The grid's heights, worked out once from the shape on first use (the terrain's own
    // waking, or a road asking before it), row by row along x.
    const std::vector<float>& Heights() const;
    void BuildChunk(int i0, int j0, int i1, int j1, const std::vector<float>& heights, const std::vector<Vector3>& normals);
    void BuildSkirt(const std::vector<float>& heights);

    int chunks_ = 0;
    mutable std::vector<float> heights_;
};

}  // namespace crumple
