#pragma once
// A derby arena's fall-out volume: a car that falls into it (any car: the player's, a bot)
// comes back on a random spawn point of the play scene's car holder instead of being lost.
// The AI drivers' detection spheres do not count as cars.
#include "platform/engine.h"

namespace crumple {

class RespawnBotTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
