#pragma once
// One coin of a free-ride map: the player's car touching it collects it, once, through the
// map's coin container, which numbered it at the scene's start.
#include "platform/engine.h"
#include "platform/physics.h"

namespace crumple {

class CoinTrigger : public Component {
public:
    static void Describe(ComponentClass<CoinTrigger>& c);
    int CoinNumber = 0;  // its place in the container's list

    void OnTriggerEnter(Collider& other) override;

private:
    bool collected_ = false;
};

}  // namespace crumple
