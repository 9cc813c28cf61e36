#pragma once
// A map's spawn points: the children of this component's object, each a place (its position
// and heading) where the player's car may start. The play scene's CarContainer takes them as
// it wakes; a map without one starts the car where the container stands.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class SpawnPoints : public Component {
public:
    std::vector<Transform*> Points() const { return transform().children(); }
};

}  // namespace crumple
