#pragma once
// Starts the map's traffic (the TrafficSystem on its object) when the scene starts, around the
// car the player drives, only when there is one and the session is not online; otherwise the
// map has no traffic.
#include "platform/engine.h"

namespace crumple {

class TrafficStart : public Component {
public:
    void Start() override;

private:
    // The player's car takes its place as the scene's first frame starts it.
    Routine StartAfterFirstFrame();
};

}  // namespace crumple
