#pragma once
// The saved record as JSON, members in declaration order:
//   {"PlayerName": "...", "PlayerHome": "...", "Money": 0.0, "TotalMoney": 0.0,
//    "TotalExp": 0.0, "savedCars": [{"name": "L04", "opened": false}, ...]}
// Floats are written as the shortest decimal that reads back to the same 32-bit float;
// the values a JSON number cannot hold are the strings "NaN", "Infinity" and "-Infinity".
#include <nlohmann/json.hpp>

#include "game/progression/saved_values.h"

namespace crumple::save_tool {

nlohmann::ordered_json RecordToJson(const SavedValues& record);
// Every member must be there with its type, and nothing else; a ToolError names the field.
SavedValues RecordFromJson(const nlohmann::ordered_json& json);

}  // namespace crumple::save_tool
