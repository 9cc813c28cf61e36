#pragma once
// What a map must be that its file alone cannot say: as many coins as the map's total, every
// spawn point on or above the ground, every trial's checkpoints on the map and out of its
// buildings (checkpoint_checks.h), a derby arena's spawn points for eight cars
// (derby_checks.h). Run on a scene once it is built and before it is shown. Each fault is a data
// issue naming the file, the object and the component, so a broken map stops its load (the
// scene loader takes the player back to the garage) and the data check lists it.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/scene_files.h"

namespace crumple {

struct MapChecks {
    // How far a spawn point may sit under the ground's surface (the ground is a mesh sampled on
    // a grid, and a car placed a little low settles onto it).
    static constexpr float kGroundTolerance = 0.1f;

    static std::vector<DataIssue> Run(const std::string& sceneName, const std::string& file,
                                      const std::vector<GameObject*>& roots);
};

}  // namespace crumple
