#pragma once
// What a derby arena must hold that its file alone cannot say: a spawn point for the player's
// car and one for each of the most bots a fight can bring (eight cars in all), every one of
// them set and none so close to another that two cars start inside each other. Part of the
// map checks, so a faulty arena stops its load and the data check names it.
#include <string>
#include <vector>

#include "game/progression/game_constants.h"
#include "platform/engine.h"
#include "platform/engine/scene_files.h"

namespace crumple {

struct DerbyChecks {
    static constexpr int kMostBots = GameConstants::MaxPlayersInDerby - 1;  // and the player's car
    static constexpr float kSpawnSpacing = 6.0f;  // metres between two starting cars' centres

    static void Run(const std::string& file, const std::vector<GameObject*>& roots, std::vector<DataIssue>& issues);
};

}  // namespace crumple
