#pragma once
// An obstacle of the ramp-jump arena, worth `points` of bonus to the attempt the first time a
// car ("Player" or "AI") touches it. It may be one body (a crate, a barrel) or a stack of
// loose ones (a ContainerStack): a touch on any body under it counts, once for the whole.
// With isSleeping its bodies sleep until hit, so a stack stands until the car arrives. It
// puts itself and everything under it on the "Obstacle" layer (a parked car's parts excepted).
#include <string>

#include "platform/engine.h"

namespace crumple {

class C_Obstable : public Component {
public:
    static void Describe(ComponentClass<C_Obstable>& c);
    std::string obstacleName = "Obstacle";
    int points = 10;
    bool isCrashed = false;
    bool isSleeping = false;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    // A contact on this obstacle or on a body under it.
    void Hit(const Collision& collision);

private:
    Routine SleepOnceSimulated();
    void ListenToBodiesBelow();
};

}  // namespace crumple
