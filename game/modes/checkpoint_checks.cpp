/*
 * Tests the checkpoint markers of a map against its ground and its buildings, and reports the
 * misplaced ones in the issues list. Run gathers the terrains, planes and buildings once, then
 * goes through the markers of each container. The building test runs only for a marker that has
 * ground, so a marker gets at most one issue.
 */
#include "game/modes/checkpoint_checks.h"

#include <cmath>

#include "game/modes/checkpoints_container.h"
#include "game/modes/ground_plane.h"
#include "game/modes/map_check_parts.h"
#include "game/world/building.h"
#include "game/world/terrain.h"

namespace crumple {
namespace {

using map_checks::AllUnder;
using map_checks::PathOf;

bool OnGround(Vector3 p, const std::vector<Terrain*>& terrains, const std::vector<GroundPlane*>& planes) {
    for (Terrain* t : terrains) {
        if (t->HeightAt(p.x, p.z)) return true;
    }
    for (GroundPlane* g : planes) {
        Vector3 at = g->transform().position();
        // The size is a full edge, so a plane of size 100 at the origin covers -50 to 50, edges
        // included. The plane's rotation plays no part.
        if (std::fabs(p.x - at.x) <= g->size / 2 && std::fabs(p.z - at.z) <= g->size / 2) return true;
    }
    return false;
}

const Building* BuildingAt(Vector3 p, const std::vector<Building*>& buildings) {
    for (const Building* b : buildings) {
        // In the building's own space the half-width and half-depth tests also hold for a turned
        // building. A point exactly on a wall or at roof height is outside; there is no lower
        // limit on y.
        Vector3 local = b->transform().InverseTransformPoint(p);
        if (std::fabs(local.x) < b->width / 2 && std::fabs(local.z) < b->depth / 2 && local.y < b->height()) return b;
    }
    return nullptr;
}

}  // namespace

void CheckpointChecks::Run(const std::string& file, const std::vector<GameObject*>& roots,
                           std::vector<DataIssue>& issues) {
    std::vector<Terrain*> terrains = AllUnder<Terrain>(roots);
    std::vector<GroundPlane*> planes = AllUnder<GroundPlane>(roots);
    std::vector<Building*> buildings = AllUnder<Building>(roots);
    for (CheckPointsContainer* chain : AllUnder<CheckPointsContainer>(roots)) {
        // The list is filled here because the checks read it directly. Collect empties it first,
        // so a repeated call does not double the markers.
        chain->Collect();
        for (const Ref<GameObject>& marker : chain->checkpoints) {
            if (!marker) continue;
            Vector3 p = marker->transform().position();
            std::string where = PathOf(*marker);
            if (!OnGround(p, terrains, planes)) {
                issues.push_back({file, where, "CheckPointsContainer", "", "stands off the map: no ground under it"});
            } else if (const Building* b = BuildingAt(p, buildings)) {
                issues.push_back({file, where, "CheckPointsContainer", "",
                                  "stands inside the building \"" + PathOf(b->gameObject()) + "\""});
            }
        }
    }
}

}  // namespace crumple
