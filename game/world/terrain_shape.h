#pragma once
// The shape of a map's ground as numbers: a rectangle centred on its origin, raised by hills,
// banks and earth ramps, flattened by pads, with an optional rim at the edge. The height is a
// formula, usable without a scene (a map check, a road laid on it); the meshed surface is the
// formula sampled on a grid and cut into triangles, and SurfaceHeight gives that surface
// exactly, so what stands on it sits on what a car drives on.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace crumple {

struct TerrainHill {
    float x, z, radius, height;  // a negative height is a dip
};
// A ridge along a segment, `height` along the whole of it, falling off to each side over
// half its width; its ends are rounded.
struct TerrainBank {
    float x1, z1, x2, z2, width, height;
};
// An earth ramp: from the ground at (x1, z1) up to `height` at (x2, z2), full height across
// its width, shoulders falling off to the sides, and a short steep back beyond its top.
struct TerrainRamp {
    float x1, z1, x2, z2, width, height;
};
// Ground held at `height` within a circle, or within an axis-aligned rectangle, blending back
// to the shape around it over the terrain's padBlend.
struct TerrainPad {
    float x, z, radius, height;
};
struct TerrainFlat {
    float x1, z1, x2, z2, height;
};

struct TerrainShape {
    Vector2 size{1000, 1000};  // metres along x and z
    float cellSize = 5;        // metres between grid points (rounded to fit the size)
    std::vector<TerrainHill> hills;
    std::vector<TerrainBank> banks;
    std::vector<TerrainRamp> ramps;
    std::vector<TerrainPad> pads;
    std::vector<TerrainFlat> flats;
    float padBlend = 10;    // metres over which a pad's edge blends into the ground around it
    float rimHeight = 0;    // a bank along the whole edge, this high at the edge (0: none)
    float rimWidth = 30;    // metres it takes to rise
    float roughness = 0;    // metres of gentle random rolling over everything but the pads
    float roughnessScale = 80;  // metres between its crests
    std::uint32_t seed = 1;

    // The height of the formula at a point of the terrain's own plane (metres from its centre).
    float Height(float x, float z) const;
    // The height of the triangulated surface there (what the mesh and collider are).
    float SurfaceHeight(float x, float z) const;
    bool Contains(float x, float z) const;

    // The grid: cells along x and z, the size of one, and a grid point's position.
    int CellsX() const;
    int CellsZ() const;
    float CellX() const { return size.x / static_cast<float>(CellsX()); }
    float CellZ() const { return size.y / static_cast<float>(CellsZ()); }
    float GridX(int i) const { return -size.x * 0.5f + static_cast<float>(i) * CellX(); }
    float GridZ(int j) const { return -size.y * 0.5f + static_cast<float>(j) * CellZ(); }

    // The height inside one grid cell (fx, fz 0..1 across it) from its corners' heights, cut
    // into two triangles as the mesh cuts it, so a stored grid gives the same surface.
    static float InCell(float h00, float h10, float h01, float h11, float fx, float fz);
};

}  // namespace crumple
