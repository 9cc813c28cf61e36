#pragma once
// Starting a derby from outside the arena, as the garage's derby buttons do: the session's
// derby flags for the arena to read, a unit of fuel, and the arena through the scene loader.
#include <string>

namespace crumple {

class DerbyStart {
public:
    // A free fight on the arena (the enemy count is chosen on its start panel).
    static bool FreeDerby(const std::string& arena);
    // Derby trial `index` (0-based) on its record's arena; before the pre-tutorial is done, the
    // pre-tutorial's fight. False, and nothing changes, without fuel or without the record.
    static bool Trial(int index);
};

}  // namespace crumple
