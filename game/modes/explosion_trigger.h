#pragma once
// A parked prop car that blows up when the player drives into it. Its loose parts hang and
// swing from the start (the detachable-parts manager's sway); on contact with the player's
// car the prop's own controller, if it has one, loses control and the car explosion among
// its children goes off, once.
#include "platform/engine.h"

namespace crumple {

class ExplosionTrigger : public Component {
public:
    bool exploded() const { return exploded_; }

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool exploded_ = false;
};

}  // namespace crumple
