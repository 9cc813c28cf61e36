/*
 * Lays each area out as level quads of at most kTile a side, all at one `level`, and files each
 * under its low corner's chunk. Only a drawn surface is asked for; no solid piece is added.
 */
#include "game/world/water.h"

#include <algorithm>

#include "game/world/chunked_pieces.h"
#include "game/world/shape_fields.h"
#include "game/world/surface_materials.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kTile = 50;  // metres of surface a quad, so a large basin still culls by chunk

}  // namespace

void Water::Describe(ComponentClass<Water>& c) {
    c.Setter("areas", "list of [x1, z1, x2, z2]", [](Water& w, const FieldValue& v) {
        w.areas.clear();
        for (const auto& r : ReadRows(v, 4, 4, "[x1, z1, x2, z2]")) {
            // Sorted so any two opposite corners will do: [30, 5, 10, 25] becomes 10, 5, 30, 25.
            // Prepare's loops draw nothing for an area whose corners are reversed.
            w.areas.push_back({std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]), std::max(r[1], r[3])});
        }
    });
    c.Field("level", &Water::level);
    c.Setter("material", "surface material name", [](Water& w, const FieldValue& v) { w.material = ReadSurfaceMaterialName(v); });
    c.Setter("chunkSize", "float metres", [](Water& w, const FieldValue& v) {
        w.chunkSize = v.Float();
        RequirePositive(w.chunkSize, "chunkSize");
    });
}

void Water::Prepare() {
    ChunkedPieces pieces(chunkSize);
    for (const Area& a : areas) {
        for (float x = a.x1; x < a.x2 - 1e-3f; x += kTile) {
            for (float z = a.z1; z < a.z2 - 1e-3f; z += kTile) {
                // The last quad is cut at the area's edge: 120 m gives 50, 50 and 20.
                float x2 = std::min(x + kTile, a.x2), z2 = std::min(z + kTile, a.z2);
                Vector3 corner{x, level, z};
                // Wound to face up: along z first, then across x.
                pieces.Look(corner, material).Quad(corner, {x, level, z2}, {x2, level, z2}, {x2, level, z});
            }
        }
    }
    pieces.Build(gameObject(), "Water", 0.5f, false);
}

}  // namespace crumple
