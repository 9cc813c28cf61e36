#pragma once
// What a map's trials must be that their files alone cannot say: every checkpoint marker on
// the map (above its ground, inside its bounds) and none inside a building. Part of the map
// checks, so a faulty trial stops the map's load and the data check names it.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/scene_files.h"

namespace crumple {

struct CheckpointChecks {
    static void Run(const std::string& file, const std::vector<GameObject*>& roots, std::vector<DataIssue>& issues);
};

}  // namespace crumple
