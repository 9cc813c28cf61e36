#pragma once
// A volume in front of a destructible prop: when the player's car enters it, the prop's
// bodies are let loose so the coming hit knocks them about.
#include "platform/engine.h"

namespace crumple {

class CollisionDestroy;

class PreCollisionTrigger : public Component {
public:
    Ref<CollisionDestroy> prop;  // the CollisionDestroy among its parents

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
