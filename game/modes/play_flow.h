#pragma once
// The ways out of a play that every play screen shares: back to the garage, and a restart of
// the same map that costs one unit of fuel.
namespace crumple {

class PlayFlow {
public:
    // Music off, time back to normal, the garage.
    static void LoadGarage();
    // False (and nothing changes) without fuel; else takes one unit and reloads the map.
    static bool RestartMap();
};

}  // namespace crumple
