#pragma once
// Writes a saved record as the binary object-graph stream that the platform's binary
// formatter writes for the same record, byte for byte: object ids as the formatter hands
// them out, the car list as a generic list filled by one Add per entry (capacity 0, 4, 8,
// 16, ...), one class description per type and ClassWithId after it, and each distinct text
// written once and referenced after that, as the formatter does for a string object it has
// already written (equal texts are taken as one string object, as interned literals are).
#include <cstdint>
#include <vector>

#include "game/progression/saved_values.h"

namespace crumple::nrbf {

std::vector<std::uint8_t> WriteSavedValues(const SavedValues& record);

}  // namespace crumple::nrbf
