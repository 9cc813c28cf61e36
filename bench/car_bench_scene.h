#pragma once
// What the car benchmarks share: a store in a temp folder, the car templates, and an empty
// live scene to build cars into.
#include <filesystem>
#include <string>

#include "build_info.h"
#include "game/content/car_templates.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/vehicle.h"
#include "runtime/core/engine_loop.h"

namespace crumple {

// Returns the store's folder, for the benchmark to remove at the end.
inline std::filesystem::path OpenCarBenchScene(const std::string& folderName) {
    auto folder = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::create_directories(folder);
    PrefsStore::Open((folder / "prefs.db").string());
    Engine::Reset();
    Assets::Clear();
    Assets::SetDataRoot(CRUMPLE_SOURCE_DATA_DIR);
    RegisterCarTemplates();
    VehicleRegistry::setAutoRegisterPlayerVehicles(false);
    SceneManager::RegisterScene("Bench", 0, [](ScenePlan& plan) { plan.Step([] {}); });
    SceneManager::LoadScene("Bench");
    return folder;
}

}  // namespace crumple
