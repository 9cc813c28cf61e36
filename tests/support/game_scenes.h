#pragma once
// The game's own scene files in tests: the classes and templates they name, the scene list,
// and builders for a single file (a layout in a scene of the test's own, a map under another
// name). Call after the fixture has set the data root.
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/game_scenes.h"
#include "platform/engine.h"
#include "platform/engine/scene_files.h"

namespace crumple::test {

inline void UseGameScenes() {
    GameScenes::RegisterComponentClasses();
    std::vector<DataIssue> issues = SceneFiles::RegisterAll();
    ASSERT_TRUE(issues.empty()) << issues.front().Text();
}

// Builds one file's objects at once in the scene being built (or the active one).
inline void BuildFile(const std::string& file) {
    std::vector<DataIssue> issues = SceneFiles::BuildNow(file);
    for (const DataIssue& issue : issues) ADD_FAILURE() << issue.Text();
}

inline SceneBuilder FromFile(std::string file) {
    return [file](ScenePlan& plan) { plan.Step([file] { BuildFile(file); }); };
}

}  // namespace crumple::test
