/*
 * Checks a built map and collects what is wrong as a list of issues, empty when nothing was found.
 * Coins and spawn points are checked here, checkpoints and derby arenas by their own helpers, and
 * all of them append to the same list. The objects are searched from the map's roots with inactive
 * ones included, so a switched-off part is checked too.
 */
#include "game/modes/map_checks.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "game/modes/checkpoint_checks.h"
#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/derby_checks.h"
#include "game/modes/ground_plane.h"
#include "game/modes/map_check_parts.h"
#include "game/progression/game_data.h"
#include "game/vehicle/spawn_points.h"
#include "game/world/terrain.h"

namespace crumple {
namespace {

using map_checks::AllUnder;
using map_checks::PathOf;

std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f m", m);
    return text;
}

// The ground's surface under a point: the highest terrain or ground plane there.
std::optional<float> GroundUnder(Vector3 p, const std::vector<Terrain*>& terrains, const std::vector<GroundPlane*>& planes) {
    // Stays empty where no terrain or plane lies under the point, which is different from ground
    // at height 0.
    std::optional<float> best;
    auto take = [&](float h) {
        if (!best || h > *best) best = h;
    };
    for (Terrain* t : terrains) {
        if (std::optional<float> h = t->HeightAt(p.x, p.z)) take(*h);
    }
    for (GroundPlane* g : planes) {
        Vector3 at = g->transform().position();
        // A plane counts as a level square along the world axes: one of size 600 at the origin
        // covers x and z from -300 to 300, edges included. Its turn or scale is not considered.
        if (std::fabs(p.x - at.x) <= g->size / 2 && std::fabs(p.z - at.z) <= g->size / 2) take(at.y);
    }
    return best;
}

void CheckSpawnPoints(const std::string& file, const std::vector<GameObject*>& roots, std::vector<DataIssue>& issues) {
    std::vector<Terrain*> terrains = AllUnder<Terrain>(roots);
    std::vector<GroundPlane*> planes = AllUnder<GroundPlane>(roots);
    for (SpawnPoints* points : AllUnder<SpawnPoints>(roots)) {
        for (Transform* point : points->Points()) {
            Vector3 p = point->position();
            std::optional<float> ground = GroundUnder(p, terrains, planes);
            // A point with no ground under it is passed over, as is one above the surface. With
            // ground at 5.00, a point at 4.95 is within the tolerance, while one at 4.85 is
            // reported as 0.15 m under.
            if (!ground || p.y >= *ground - MapChecks::kGroundTolerance) continue;
            issues.push_back({file, PathOf(point->gameObject()), "SpawnPoints", "",
                              "stands " + Metres(*ground - p.y) + " under the ground (its surface is at " +
                                  Metres(*ground) + ")"});
        }
    }
}

void CheckCoins(const std::string& sceneName, const std::string& file, const std::vector<GameObject*>& roots,
                std::vector<DataIssue>& issues) {
    int total = GameData::GetTotalCoinsOnMap(sceneName);
    if (total <= 0) return;  // not a map with a coin total
    std::vector<CoinsContainer*> containers = AllUnder<CoinsContainer>(roots);
    if (containers.empty()) {
        issues.push_back({file, "", "CoinsContainer", "",
                          "the map has no coin container; it must hold " + std::to_string(total) + " coins"});
        return;
    }
    // Each container is held to the full total by itself, so two containers with half the coins
    // each give two issues.
    for (CoinsContainer* container : containers) {
        // The true counts inactive coins as well, so a coin hidden at the start is not taken for a
        // missing one.
        int count = static_cast<int>(container->gameObject().GetComponentsInChildren<CoinTrigger>(true).size());
        if (count == total) continue;
        issues.push_back({file, PathOf(container->gameObject()), "CoinsContainer", "",
                          "holds " + std::to_string(count) + " coins; the map's total is " + std::to_string(total)});
    }
}

}  // namespace

std::vector<DataIssue> MapChecks::Run(const std::string& sceneName, const std::string& file,
                                      const std::vector<GameObject*>& roots) {
    std::vector<DataIssue> issues;
    // The coin total is looked up by scene name, while the issues carry the file name with its
    // extension.
    std::string fileName = file + ".json";
    CheckCoins(sceneName, fileName, roots, issues);
    CheckSpawnPoints(fileName, roots, issues);
    CheckpointChecks::Run(fileName, roots, issues);
    DerbyChecks::Run(fileName, roots, issues);
    return issues;
}

}  // namespace crumple
