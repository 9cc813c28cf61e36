/*
 * Checks the spawn points of a loaded derby map and appends one issue per fault. Run skips maps
 * without a derby container, gathers the player's starts first and the bots' after them, then
 * passes the joint list to CheckSpacing. Nothing is thrown or repaired here; the caller gets the
 * findings in issues.
 */
#include "game/modes/derby_checks.h"

#include <cstdio>

#include "game/modes/derby_bots_container.h"
#include "game/modes/map_check_parts.h"
#include "game/vehicle/spawn_points.h"

namespace crumple {
namespace {

using map_checks::AllUnder;
using map_checks::PathOf;

// A start position and the component an issue about it should name. The transform belongs to the
// scene, so a Start must not outlive the loaded roots.
struct Start {
    Transform* at;
    const char* component;
};

std::string Metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", m);
    return text;
}

void CheckSpacing(const std::string& file, const std::vector<Start>& starts, std::vector<DataIssue>& issues) {
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Starting j after i visits each pair once and never compares a point with itself. The
        // issue goes to the later point, so a bot's start too near the player's is reported on the
        // bot's.
        for (std::size_t j = i + 1; j < starts.size(); ++j) {
            float apart = Vector3::Distance(starts[i].at->position(), starts[j].at->position());
            // Exactly 6 m passes. The unrounded distance is compared, so 5.96 m fails although the
            // message shows it as "6.0 m".
            if (apart >= DerbyChecks::kSpawnSpacing) continue;
            issues.push_back({file, PathOf(starts[j].at->gameObject()), starts[j].component, "",
                              "stands " + Metres(apart) + " from the spawn point \"" + PathOf(starts[i].at->gameObject()) +
                                  "\"; cars starting there would be inside each other (" +
                                  Metres(DerbyChecks::kSpawnSpacing) + " at least)"});
        }
    }
}

}  // namespace

void DerbyChecks::Run(const std::string& file, const std::vector<GameObject*>& roots, std::vector<DataIssue>& issues) {
    std::vector<DerbyBotsContainer*> derbies = AllUnder<DerbyBotsContainer>(roots);
    if (derbies.empty()) return;  // not a derby arena
    std::vector<Start> starts;
    std::vector<SpawnPoints*> players = AllUnder<SpawnPoints>(roots);
    for (SpawnPoints* points : players) {
        for (Transform* point : points->Points()) starts.push_back({point, "SpawnPoints"});
    }
    // This must run before the bots' points are added, because after that a filled list would no
    // longer prove that the player has a start.
    if (starts.empty()) {
        issues.push_back({file, PathOf(derbies.front()->gameObject()), "DerbyBotsContainer", "",
                          "the arena has no spawn point for the player's car (a SpawnPoints object with children)"});
    }
    for (DerbyBotsContainer* derby : derbies) {
        std::string where = PathOf(derby->gameObject());
        int set = 0;
        for (std::size_t i = 0; i < derby->SpawnPoints.size(); ++i) {
            if (GameObject* point = derby->SpawnPoints[i].get()) {
                starts.push_back({&point->transform(), "DerbyBotsContainer"});
                ++set;
            } else {
                issues.push_back({file, where, "DerbyBotsContainer", "SpawnPoints",
                                  "spawn point " + std::to_string(i) + " names no object"});
            }
        }
        // Only entries that name an object count. If 7 are needed and one of 7 is unset, the arena
        // gets two issues: one for the empty entry and one for holding 6.
        if (set < kMostBots) {
            issues.push_back({file, where, "DerbyBotsContainer", "SpawnPoints",
                              "holds " + std::to_string(set) + " spawn points for bots; a fight may bring " +
                                  std::to_string(kMostBots)});
        }
    }
    // Points of all derby containers and of the player are compared together, so clashes between
    // groups are found too.
    CheckSpacing(file, starts, issues);
}

}  // namespace crumple
