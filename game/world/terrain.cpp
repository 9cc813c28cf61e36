/*
 * Turns a terrain's shape into ground that can be seen, driven on and asked for its height. The
 * setters check and fill in the shape, Heights samples it once on a grid, and Prepare works out
 * normals from that grid and cuts it into chunks, each with a collider and one or two drawn
 * meshes, with a skirt around them if wanted. HeightAt reads the same stored grid, so its answers
 * agree with the meshes. Because the grid is kept from its first use, the shape must be complete
 * before anything asks for heights or Prepare runs.
 */
#include "game/world/terrain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "game/world/mesh_parts.h"
#include "game/world/shape_fields.h"
#include "game/world/surface_materials.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr int kMaxCellsPerSide = 2000;  // 2 km at a metre a cell; beyond it a map loads for long

// Compares the ratios as floats, before any grid is allocated. Exactly 2000 cells pass: 2000 m at
// 1 m a cell is allowed and already means 2001 by 2001 points, about four million.
void CheckGrid(const TerrainShape& s) {
    if (s.size.x / s.cellSize > kMaxCellsPerSide || s.size.y / s.cellSize > kMaxCellsPerSide) {
        throw FieldError("more than " + std::to_string(kMaxCellsPerSide) + " cells along a side; make cellSize larger");
    }
}

// Reads a list of rows and hands each to `make`, naming the row in any error `make` throws.
template <typename T, typename Make>
std::vector<T> ReadItems(const FieldValue& v, std::size_t minCount, std::size_t maxCount, const char* layout, Make make) {
    // Errors in the layout of the rows come straight from here; only those thrown by `make` get
    // the item number, which counts from 0. The callers assign the finished list, so a bad row
    // leaves the old one in place.
    std::vector<std::vector<float>> rows = ReadRows(v, minCount, maxCount, layout);
    std::vector<T> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            items.push_back(make(rows[i]));
        } catch (const FieldError& e) {
            throw FieldError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return items;
}

// Stands in for a number left off the end of a row: a pad given as [x, z, radius] gets height 0.
float Optional(const std::vector<float>& row, std::size_t index) { return row.size() > index ? row[index] : 0; }

}  // namespace

void Terrain::Describe(ComponentClass<Terrain>& c) {
    c.Setter("size", "vector2 [x, z] metres", [](Terrain& t, const FieldValue& v) {
        Vector2 size = v.Vec2();
        RequirePositive(size.x, "the size along x");
        RequirePositive(size.y, "the size along z");
        // Tried on a copy, so a refused size leaves the shape as it was. The check uses the
        // cellSize held at this moment, and the cellSize setter does the same with the size: 3000
        // m is refused while cells are 1 m, even if 2 m would follow.
        TerrainShape next = t.shape;
        next.size = size;
        CheckGrid(next);
        t.shape.size = size;
    });
    c.Setter("cellSize", "float metres", [](Terrain& t, const FieldValue& v) {
        float cell = v.Float();
        RequirePositive(cell, "cellSize");
        TerrainShape next = t.shape;
        next.cellSize = cell;
        CheckGrid(next);
        t.shape.cellSize = cell;
    });
    c.Setter("chunkSize", "float metres", [](Terrain& t, const FieldValue& v) {
        t.chunkSize = v.Float();
        RequirePositive(t.chunkSize, "chunkSize");
    });
    c.Setter("material", "surface material name",
             [](Terrain& t, const FieldValue& v) { t.material = ReadSurfaceMaterialName(v); });
    c.Setter("slopeMaterial", "surface material name, or \"\" for none", [](Terrain& t, const FieldValue& v) {
        // The empty name is let through here because it means that steep ground is not told apart;
        // BuildChunk tests for it. Anything else must be a known material.
        t.slopeMaterial = v.IsString() && v.String().empty() ? "" : ReadSurfaceMaterialName(v);
    });
    c.Setter("slopeAngle", "float degrees", [](Terrain& t, const FieldValue& v) {
        float angle = v.Float();
        // Both ends are left out, so the cosine BuildChunk compares with stays strictly between 0
        // and 1.
        if (!(angle > 0 && angle < 90)) throw FieldError("slopeAngle goes from 0 to 90 degrees");
        t.slopeAngle = angle;
    });
    c.Setter("hills", "list of [x, z, radius, height]", [](Terrain& t, const FieldValue& v) {
        t.shape.hills = ReadItems<TerrainHill>(v, 4, 4, "[x, z, radius, height]", [](const std::vector<float>& r) {
            // Only the radius is checked; a height below zero is accepted.
            RequirePositive(r[2], "the radius");
            return TerrainHill{r[0], r[1], r[2], r[3]};
        });
    });
    c.Setter("banks", "list of [x1, z1, x2, z2, width, height]", [](Terrain& t, const FieldValue& v) {
        t.shape.banks = ReadItems<TerrainBank>(v, 6, 6, "[x1, z1, x2, z2, width, height]", [](const std::vector<float>& r) {
            RequirePositive(r[4], "the width");
            return TerrainBank{r[0], r[1], r[2], r[3], r[4], r[5]};
        });
    });
    c.Setter("ramps", "list of [x1, z1, x2, z2, width, height]", [](Terrain& t, const FieldValue& v) {
        t.shape.ramps = ReadItems<TerrainRamp>(v, 6, 6, "[x1, z1, x2, z2, width, height]", [](const std::vector<float>& r) {
            RequirePositive(r[4], "the width");
            if (std::hypot(r[2] - r[0], r[3] - r[1]) < 1) throw FieldError("a ramp's two ends must be at least 1 m apart");
            return TerrainRamp{r[0], r[1], r[2], r[3], r[4], r[5]};
        });
    });
    c.Setter("pads", "list of [x, z, radius] or [x, z, radius, height]", [](Terrain& t, const FieldValue& v) {
        t.shape.pads = ReadItems<TerrainPad>(v, 3, 4, "[x, z, radius] or [x, z, radius, height]", [](const std::vector<float>& r) {
            RequireNotNegative(r[2], "the radius");
            return TerrainPad{r[0], r[1], r[2], Optional(r, 3)};
        });
    });
    c.Setter("flats", "list of [x1, z1, x2, z2] or [x1, z1, x2, z2, height]", [](Terrain& t, const FieldValue& v) {
        t.shape.flats = ReadItems<TerrainFlat>(v, 4, 5, "[x1, z1, x2, z2] or [x1, z1, x2, z2, height]",
                                               [](const std::vector<float>& r) {
                                                   return TerrainFlat{r[0], r[1], r[2], r[3], Optional(r, 4)};
                                               });
    });
    c.Setter("padBlend", "float metres", [](Terrain& t, const FieldValue& v) {
        t.shape.padBlend = v.Float();
        RequireNotNegative(t.shape.padBlend, "padBlend");
    });
    c.Setter("rimHeight", "float metres", [](Terrain& t, const FieldValue& v) { t.shape.rimHeight = v.Float(); });
    c.Setter("rimWidth", "float metres", [](Terrain& t, const FieldValue& v) {
        t.shape.rimWidth = v.Float();
        RequirePositive(t.shape.rimWidth, "rimWidth");
    });
    c.Setter("roughness", "float metres", [](Terrain& t, const FieldValue& v) {
        t.shape.roughness = v.Float();
        RequireNotNegative(t.shape.roughness, "roughness");
    });
    c.Setter("roughnessScale", "float metres", [](Terrain& t, const FieldValue& v) {
        t.shape.roughnessScale = v.Float();
        RequirePositive(t.shape.roughnessScale, "roughnessScale");
    });
    // A negative seed wraps round: -1 becomes 4294967295.
    c.Setter("seed", "int", [](Terrain& t, const FieldValue& v) { t.shape.seed = static_cast<std::uint32_t>(v.Int()); });
    c.Field("friction", &Terrain::friction);
    c.Setter("skirt", "float metres", [](Terrain& t, const FieldValue& v) {
        t.skirt = v.Float();
        RequireNotNegative(t.skirt, "skirt");
    });
}

// An empty list means the grid is not sampled yet, so the first caller does the work, whether that
// is Prepare or a height query. Later changes to the shape do not reach the stored values.
const std::vector<float>& Terrain::Heights() const {
    if (!heights_.empty()) return heights_;
    const int nx = shape.CellsX(), nz = shape.CellsZ();
    // There is one more point than cells along each side: 4 by 3 cells need 5 by 4, so 20 points.
    // They lie row by row along x, which puts point (2, 3) at 3 * 5 + 2 = 17.
    heights_.resize(static_cast<std::size_t>((nx + 1) * (nz + 1)));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) heights_[static_cast<std::size_t>(j * (nx + 1) + i)] = shape.Height(shape.GridX(i), shape.GridZ(j));
    return heights_;
}

void Terrain::Prepare() {
    const int nx = shape.CellsX(), nz = shape.CellsZ();
    // Heights and normals of the whole grid first, so chunks meet without a seam in either.
    const std::vector<float>& heights = Heights();
    auto index = [nx](int i, int j) { return static_cast<std::size_t>(j * (nx + 1) + i); };
    std::vector<Vector3> normals(heights.size());
    for (int j = 0; j <= nz; ++j) {
        for (int i = 0; i <= nx; ++i) {
            // The slope at a point is taken between its neighbours on either side. At the border
            // the missing one is replaced by the point itself, and the division below uses one
            // cell's width instead of two.
            int il = std::max(i - 1, 0), ir = std::min(i + 1, nx), jd = std::max(j - 1, 0), ju = std::min(j + 1, nz);
            float dx = (heights[index(ir, j)] - heights[index(il, j)]) / (static_cast<float>(ir - il) * shape.CellX());
            float dz = (heights[index(i, ju)] - heights[index(i, jd)]) / (static_cast<float>(ju - jd) * shape.CellZ());
            // The normal leans away from the rise: climbing 0.5 m per metre along x gives (-0.5,
            // 1, 0), which becomes about (-0.45, 0.89, 0).
            normals[index(i, j)] = Vector3{-dx, 1, -dz}.normalized();
        }
    }
    // Cells per chunk, to the nearest whole number: 100 m with 1.5 m cells gives 67. At least one,
    // or a chunkSize under half a cell would make the loops below step by 0 and never end.
    int perChunkX = std::max(1, static_cast<int>(std::lround(chunkSize / shape.CellX())));
    int perChunkZ = std::max(1, static_cast<int>(std::lround(chunkSize / shape.CellZ())));
    chunks_ = 0;
    // The last chunk of a row or column takes what is left. Neighbours both hold the points on
    // their shared border, with the same heights and normals.
    for (int j0 = 0; j0 < nz; j0 += perChunkZ)
        for (int i0 = 0; i0 < nx; i0 += perChunkX)
            BuildChunk(i0, j0, std::min(i0 + perChunkX, nx), std::min(j0 + perChunkZ, nz), heights, normals);
    if (skirt > 0) BuildSkirt(heights);
}

// A level strip around the ground that is only for show: it gets a mesh but no collider. It takes
// the heights Prepare already has.
void Terrain::BuildSkirt(const std::vector<float>& heights) {
    const int nx = shape.CellsX(), nz = shape.CellsZ();
    auto edge = [&](int i, int j) {
        return Vector3{shape.GridX(i), heights[static_cast<std::size_t>(j * (nx + 1) + i)], shape.GridZ(j)};
    };
    MeshWriter writer;
    // From each grid step of the edge straight out, at the edge's own height, so the skirt
    // meets the ground without a gap; the corners fill the squares between two sides.
    auto out = [&](Vector3 from, Vector3 from2, Vector3 away) {
        Vector3 c[4] = {from, from2, from2 + away * skirt, from + away * skirt};
        // The ground position serves as texture coordinates, as in the chunks, so the pattern runs
        // on across the edge.
        Vector2 uv[4] = {{c[0].x, c[0].z}, {c[1].x, c[1].z}, {c[2].x, c[2].z}, {c[3].x, c[3].z}};
        writer.Face(c, uv, Vector3::up());
    };
    for (int i = 0; i < nx; ++i) {
        out(edge(i, 0), edge(i + 1, 0), {0, 0, -1});
        out(edge(i, nz), edge(i + 1, nz), {0, 0, 1});
    }
    for (int j = 0; j < nz; ++j) {
        out(edge(0, j), edge(0, j + 1), {-1, 0, 0});
        out(edge(nx, j), edge(nx, j + 1), {1, 0, 0});
    }
    // Each corner square lies level at its corner point's height, which is also the height of the
    // two side strips where they end there.
    for (auto [i, j, dx, dz] : {std::tuple{0, 0, -1.0f, -1.0f}, {nx, 0, 1.0f, -1.0f}, {0, nz, -1.0f, 1.0f}, {nx, nz, 1.0f, 1.0f}}) {
        Vector3 p = edge(i, j);
        Vector3 c[4] = {p, p + Vector3{dx * skirt, 0, 0}, p + Vector3{dx * skirt, 0, dz * skirt}, p + Vector3{0, 0, dz * skirt}};
        Vector2 uv[4] = {{c[0].x, c[0].z}, {c[1].x, c[1].z}, {c[2].x, c[2].z}, {c[3].x, c[3].z}};
        writer.Face(c, uv, Vector3::up());
    }
    GameObject* part = GameObject::Create("Skirt", &transform());
    part->AddComponent<MeshFilter>()->sharedMesh = writer.Build("Terrain skirt");
    auto* renderer = part->AddComponent<MeshRenderer>();
    // The skirt takes the main material even where the edge beside it is steep.
    renderer->sharedMaterial = SurfaceMaterial(material);
    renderer->castShadows = false;
}

// Works on cells i0 to i1 and j0 to j1, upper ends not included, but on points with both ends
// included. It first copies the points into one full mesh, then chooses triangles over them, and
// last cuts out smaller meshes for the collider and for each look.
void Terrain::BuildChunk(int i0, int j0, int i1, int j1, const std::vector<float>& heights, const std::vector<Vector3>& normals) {
    const int nx = shape.CellsX();
    auto full = std::make_shared<Mesh>();
    full->name = "Terrain chunk " + std::to_string(i0) + "," + std::to_string(j0);
    const int columns = i1 - i0 + 1;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            auto at = static_cast<std::size_t>(j * (nx + 1) + i);
            Vector3 p{shape.GridX(i), heights[at], shape.GridZ(j)};
            full->vertices.push_back(p);
            full->normals.push_back(normals[at]);
            full->uv.push_back({p.x, p.z});
        }
    }
    // Each cell is two triangles cut along its (1,0)-(0,1) diagonal, winding upwards; the
    // steep ones go to the slope material.
    const float steep = std::cos(slopeAngle * 3.14159265f / 180);
    // Both lists hold indices into the full mesh's points; MeshPart later makes a mesh of its own
    // from each.
    std::vector<int> level, slope;
    auto add = [&](int a, int b, int c) {
        const auto& v = full->vertices;
        Vector3 n = Vector3::Cross(v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)],
                                   v[static_cast<std::size_t>(c)] - v[static_cast<std::size_t>(a)]).normalized();
        // The upward part of the normal shrinks as the ground gets steeper. With slopeAngle 30 the
        // limit is about 0.866, so a triangle at 40 degrees, 0.766, goes to the slope list. One
        // cell can have a triangle in each list.
        auto& to = !slopeMaterial.empty() && n.y < steep ? slope : level;
        to.insert(to.end(), {a, b, c});
        // Every triangle goes in here as well, whatever its look, because the collider needs the
        // whole surface.
        full->triangles.insert(full->triangles.end(), {a, b, c});
    };
    // Level ground (pads, flats, the plain) is merged into as few rectangles as it takes; the
    // rest keeps one cell a quad. A cell merges when its corners are level with level ground
    // all round them (normals straight up), so shading stays smooth at the merged edges.
    const int cellsX = i1 - i0, cellsZ = j1 - j0;
    // Counts within the chunk, with `columns` points to a row, unlike the index into the whole
    // grid above.
    auto vertex = [&](int i, int j) { return j * columns + i; };
    auto flat = [&](int i, int j) {
        float h = full->vertices[static_cast<std::size_t>(vertex(i, j))].y;
        for (int c : {vertex(i, j), vertex(i + 1, j), vertex(i, j + 1), vertex(i + 1, j + 1)}) {
            auto at = static_cast<std::size_t>(c);
            // Heights may differ by a tenth of a millimetre, and the normal may lean about a
            // quarter of a degree. The normal test rules out a level cell at the foot of a slope,
            // since the normals on its far edge already lean.
            if (std::fabs(full->vertices[at].y - h) > 1e-4f || full->normals[at].y < 0.99999f) return false;
        }
        return true;
    };
    // Marks the cells that have their triangles, so none is covered twice. It holds char because
    // vector<bool> could not give the plain reference that `cell` returns.
    std::vector<char> done(static_cast<std::size_t>(cellsX * cellsZ), 0);
    auto cell = [&](int i, int j) -> char& { return done[static_cast<std::size_t>(j * cellsX + i)]; };
    auto same = [&](int i, int j, float h) {
        // Compares with the height of the rectangle's first cell, not with the cell next door, so
        // small differences cannot add up across a wide plain.
        return !cell(i, j) && flat(i, j) && std::fabs(full->vertices[static_cast<std::size_t>(vertex(i, j))].y - h) <= 1e-4f;
    };
    for (int j = 0; j < cellsZ; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            if (cell(i, j)) continue;
            if (!flat(i, j)) {
                int v00 = vertex(i, j), v10 = v00 + 1, v01 = v00 + columns, v11 = v01 + 1;
                // With 3 cells to a row there are 4 points, so the first cell has corners 0, 1, 4
                // and 5 and gives the triangles 0, 4, 1 and 1, 4, 5.
                add(v00, v01, v10);
                add(v10, v01, v11);
                cell(i, j) = 1;
                continue;
            }
            float h = full->vertices[static_cast<std::size_t>(vertex(i, j))].y;
            // Grows along x as far as it can, then adds rows only while the full width fits. A
            // free level patch of 5 by 3 cells becomes 2 triangles instead of 30.
            int w = 1, d = 1;
            while (i + w < cellsX && same(i + w, j, h)) ++w;
            auto rowFits = [&](int row) {
                for (int k = i; k < i + w; ++k)
                    if (!same(k, row, h)) return false;
                return true;
            };
            while (j + d < cellsZ && rowFits(j + d)) ++d;
            // All cells of the rectangle are marked before the scan goes on, so later cells and
            // rows step over them.
            for (int dj = 0; dj < d; ++dj)
                for (int di = 0; di < w; ++di) cell(i + di, j + dj) = 1;
            int v00 = vertex(i, j), v10 = vertex(i + w, j), v01 = vertex(i, j + d), v11 = vertex(i + w, j + d);
            add(v00, v01, v10);
            add(v10, v01, v11);
        }
    }
    // Merged cells leave grid points unused; the meshes keep only those their triangles use.
    std::shared_ptr<Mesh> solid = MeshPart(*full, full->triangles);

    GameObject* chunk = GameObject::Create("Chunk " + std::to_string(i0) + "," + std::to_string(j0), &transform());
    auto* collider = chunk->AddComponent<MeshCollider>();
    // Physics gets one mesh for the whole chunk, slopes included, with one friction, however many
    // looks are drawn.
    collider->setSharedMesh(solid);
    collider->friction = friction;
    auto show = [](GameObject& on, std::shared_ptr<Mesh> mesh, const std::string& look) {
        on.AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
        auto* renderer = on.AddComponent<MeshRenderer>();
        renderer->sharedMaterial = SurfaceMaterial(look);
        renderer->castShadows = false;  // the hills' light and shade come from their normals
    };
    if (slope.empty()) {
        // With nothing steep the level list is the whole surface, so the collider's mesh is drawn
        // as well and no second copy is made.
        show(*chunk, solid, material);
    } else {
        // A chunk that is steep throughout draws nothing itself and only holds the collider and
        // its child. The slope gets an object of its own because each look brings its own filter
        // and renderer.
        if (!level.empty()) show(*chunk, MeshPart(*full, level), material);
        show(*GameObject::Create("Slope", &chunk->transform()), MeshPart(*full, slope), slopeMaterial);
    }
    ++chunks_;
}

// Takes a world position and gives a world height. Only the object's position is taken off, so the
// answer fits a terrain that is neither turned nor scaled.
std::optional<float> Terrain::HeightAt(float x, float z) const {
    Vector3 at = transform().position();
    float lx = x - at.x, lz = z - at.z;
    if (!shape.Contains(lx, lz)) return std::nullopt;
    // As TerrainShape::SurfaceHeight, from the stored grid.
    const int nx = shape.CellsX(), nz = shape.CellsZ();
    // The ground is centred on the object, so half the size is added first: on 200 m with 2 m
    // cells, x = 0 falls at 50 and the western edge at 0. The clamp catches rounding at the
    // borders.
    float gx = std::clamp((lx + shape.size.x * 0.5f) / shape.CellX(), 0.0f, static_cast<float>(nx));
    float gz = std::clamp((lz + shape.size.y * 0.5f) / shape.CellZ(), 0.0f, static_cast<float>(nz));
    // A point exactly on the far border belongs to the last cell: with 100 cells, 100 gives cell
    // 99 and fraction 1, which keeps the corner reads below inside the grid.
    int i = std::min(static_cast<int>(gx), nx - 1), j = std::min(static_cast<int>(gz), nz - 1);
    // Samples the grid if nothing has yet, so heights can be asked for before Prepare has run.
    const std::vector<float>& h = Heights();
    auto H = [&](int di, int dj) { return h[static_cast<std::size_t>((j + dj) * (nx + 1) + i + di)]; };
    return at.y + TerrainShape::InCell(H(0, 0), H(1, 0), H(0, 1), H(1, 1), gx - static_cast<float>(i), gz - static_cast<float>(j));
}

std::optional<float> Terrain::GroundHeightAt(float x, float z) {
    std::optional<float> best;
    // Where terrains overlap the highest surface wins: 0 and 3.5 give 3.5. The result stays empty
    // when no terrain covers the point, which is different from a height of 0.
    for (Terrain* t : FindObjectsOfType<Terrain>()) {
        std::optional<float> h = t->HeightAt(x, z);
        if (h && (!best || *h > *best)) best = h;
    }
    return best;
}

}  // namespace crumple
