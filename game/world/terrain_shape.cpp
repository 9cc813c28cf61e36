#include "game/world/terrain_shape.h"

#include <algorithm>
#include <cmath>

namespace crumple {
namespace {

constexpr float kPi = 3.14159265f;

// 1 at t = 0 falling smoothly (flat at both ends) to 0 at t = 1.
float Bell(float t) {
    if (t <= 0) return 1;
    if (t >= 1) return 0;
    return 0.5f * (1 + std::cos(kPi * t));
}

struct Along {
    float t;       // 0 at the start, 1 at the end of the segment
    float across;  // distance from the segment's line
    float length;
};

Along Project(float x, float z, float x1, float z1, float x2, float z2) {
    float dx = x2 - x1, dz = z2 - z1;
    float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-4f) return {0, std::hypot(x - x1, z - z1), 0};
    float t = ((x - x1) * dx + (z - z1) * dz) / (length * length);
    float across = std::fabs((x - x1) * dz - (z - z1) * dx) / length;
    return {t, across, length};
}

float BankHeight(const TerrainBank& b, float x, float z) {
    Along a = Project(x, z, b.x1, b.z1, b.x2, b.z2);
    float t = std::clamp(a.t, 0.0f, 1.0f);
    float px = b.x1 + (b.x2 - b.x1) * t, pz = b.z1 + (b.z2 - b.z1) * t;
    return b.height * Bell(std::hypot(x - px, z - pz) / std::max(b.width * 0.5f, 1e-3f));
}

float RampHeight(const TerrainRamp& r, float x, float z) {
    Along a = Project(x, z, r.x1, r.z1, r.x2, r.z2);
    if (a.t <= 0 || a.length <= 0) return 0;
    float rise = r.height * std::min(a.t, 1.0f);
    if (a.t > 1) {
        float back = std::max(std::fabs(r.height), 1.0f);  // about 45 degrees down behind the top
        rise *= std::max(0.0f, 1 - (a.t - 1) * a.length / back);
    }
    float shoulder = std::max(std::fabs(r.height), 2.0f);
    return rise * Bell((a.across - r.width * 0.5f) / shoulder);
}

// Earth heaped over the ground where a shape reaches above it (a negative shape digs a
// ditch below it); where the shape has nothing, the ground stays as it is, dips included.
float Heap(float ground, float shape) {
    if (shape > 0) return std::max(ground, shape);
    if (shape < 0) return std::min(ground, shape);
    return ground;
}

// How strongly a pad holds the ground at a distance `outside` its edge (0 or less: inside).
float PadWeight(float outside, float blend) {
    if (outside <= 0) return 1;
    return blend > 0 ? Bell(outside / blend) : 0;
}

std::uint32_t Hash(std::int32_t x, std::int32_t z, std::uint32_t seed) {
    auto h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    return h ^ (h >> 15);
}

// Smooth value noise, -1..1, one lattice cell per unit.
float Rolling(float x, float z, std::uint32_t seed) {
    float fx0 = std::floor(x), fz0 = std::floor(z);
    auto x0 = static_cast<std::int32_t>(fx0), z0 = static_cast<std::int32_t>(fz0);
    float fx = x - fx0, fz = z - fz0;
    fx = fx * fx * (3 - 2 * fx), fz = fz * fz * (3 - 2 * fz);
    auto at = [&](std::int32_t i, std::int32_t j) { return static_cast<float>(Hash(i, j, seed) >> 8) / 8388608.0f - 1; };
    float a = at(x0, z0) + (at(x0 + 1, z0) - at(x0, z0)) * fx;
    float b = at(x0, z0 + 1) + (at(x0 + 1, z0 + 1) - at(x0, z0 + 1)) * fx;
    return a + (b - a) * fz;
}

}  // namespace

float TerrainShape::Height(float x, float z) const {
    float h = 0;
    if (roughness > 0 && roughnessScale > 0) {
        float s = 1 / roughnessScale;
        h += roughness * (0.7f * Rolling(x * s, z * s, seed) + 0.3f * Rolling(x * s * 2.3f, z * s * 2.3f, seed + 1));
    }
    for (const TerrainHill& hill : hills) {
        h += hill.height * Bell(std::hypot(x - hill.x, z - hill.z) / std::max(hill.radius, 1e-3f));
    }
    // Banks and ramps are heaped earth: where one crosses a hill the higher of the two shows.
    for (const TerrainBank& b : banks) h = Heap(h, BankHeight(b, x, z));
    for (const TerrainRamp& r : ramps) h = Heap(h, RampHeight(r, x, z));
    for (const TerrainPad& p : pads) {
        float w = PadWeight(std::hypot(x - p.x, z - p.z) - p.radius, padBlend);
        h += (p.height - h) * w;
    }
    for (const TerrainFlat& f : flats) {
        float dx = std::max({std::min(f.x1, f.x2) - x, 0.0f, x - std::max(f.x1, f.x2)});
        float dz = std::max({std::min(f.z1, f.z2) - z, 0.0f, z - std::max(f.z1, f.z2)});
        h += (f.height - h) * PadWeight(std::hypot(dx, dz), padBlend);
    }
    if (rimHeight != 0 && rimWidth > 0) {
        float edge = std::min({x + size.x * 0.5f, size.x * 0.5f - x, z + size.y * 0.5f, size.y * 0.5f - z});
        h = Heap(h, rimHeight * Bell(edge / rimWidth));
    }
    return h;
}

int TerrainShape::CellsX() const { return std::max(1, static_cast<int>(std::lround(size.x / std::max(cellSize, 1e-3f)))); }
int TerrainShape::CellsZ() const { return std::max(1, static_cast<int>(std::lround(size.y / std::max(cellSize, 1e-3f)))); }

bool TerrainShape::Contains(float x, float z) const {
    return std::fabs(x) <= size.x * 0.5f && std::fabs(z) <= size.y * 0.5f;
}

float TerrainShape::InCell(float h00, float h10, float h01, float h11, float fx, float fz) {
    // Each cell is cut along its (1,0)-(0,1) diagonal, as the mesh cuts it.
    if (fx + fz <= 1) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    return h11 + (h01 - h11) * (1 - fx) + (h10 - h11) * (1 - fz);
}

float TerrainShape::SurfaceHeight(float x, float z) const {
    float gx = std::clamp((x + size.x * 0.5f) / CellX(), 0.0f, static_cast<float>(CellsX()));
    float gz = std::clamp((z + size.y * 0.5f) / CellZ(), 0.0f, static_cast<float>(CellsZ()));
    int i = std::min(static_cast<int>(gx), CellsX() - 1), j = std::min(static_cast<int>(gz), CellsZ() - 1);
    float fx = gx - static_cast<float>(i), fz = gz - static_cast<float>(j);
    return InCell(Height(GridX(i), GridZ(j)), Height(GridX(i + 1), GridZ(j)), Height(GridX(i), GridZ(j + 1)),
                  Height(GridX(i + 1), GridZ(j + 1)), fx, fz);
}

}  // namespace crumple
