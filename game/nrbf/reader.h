#pragma once
// Reads a saved record from its binary object-graph stream. Types and members are matched by
// name only (class "SavedValues", its nested "SavedValues+SavedCar" and the generic list of
// them, from any assembly version), so records written by other versions of the game load:
// members the record does not know are skipped, and a member that is missing keeps the value
// of a new record, except a missing car list, which reads as no cars. Null texts read as
// empty and null car entries are left out. Any other disagreement is an error.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/progression/saved_values.h"

namespace crumple::nrbf {

struct SavedValuesReadResult {
    std::optional<SavedValues> record;
    std::string error;  // what is wrong and where, when there is no record
};

SavedValuesReadResult ReadSavedValues(std::span<const std::uint8_t> bytes);

}  // namespace crumple::nrbf
