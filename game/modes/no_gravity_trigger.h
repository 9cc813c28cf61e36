#pragma once
// A floating zone: the player's car loses its weight while inside.
#include "platform/engine.h"

namespace crumple {

class Rigidbody;

class NoGravityTrigger : public Component {
public:
    Ref<Rigidbody> body;  // the one being floated

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace crumple
