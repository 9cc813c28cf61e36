#pragma once
// A lift zone: a body of a player, an AI car or anything on layer 8 inside it is pushed each
// physics step by mass × Force along the volume's direction (0, 1, 0.1): up and a little on.
#include "platform/engine.h"

namespace crumple {

class Rigidbody;

class AddVelocityInTrigger : public Component {
public:
    static void Describe(ComponentClass<AddVelocityInTrigger>& c);
    static constexpr int kPushedLayer = 8;
    float Force = 20;
    Ref<Rigidbody> body;  // the last one that entered

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static bool Pushes(const Collider& other);
    Ref<Collider> inside_;  // the last collider that entered, to take its body when it has none yet
};

}  // namespace crumple
