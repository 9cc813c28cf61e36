/*
 * Keeps a list of car colliders inside the trigger and pushes their bodies each physics step. The
 * enter and exit callbacks add and remove entries; FixedUpdate first drops entries whose collider
 * or body is gone, then applies one force per distinct body, computed from the horizontal offset
 * of its centre of mass.
 */
#include "game/modes/whirlpool_pull.h"

#include <algorithm>
#include <cmath>

#include "game/modes/contact_tags.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {

void WhirlpoolPull::OnTriggerEnter(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    if (!body || !(IsTagged(other, "Player") || IsTagged(other, "AI"))) return;
    inside_.push_back({&other, body});
}

void WhirlpoolPull::OnTriggerExit(Collider& other) {
    // Erases by collider, not by body, so a car with another collider still inside goes on being
    // pulled.
    std::erase_if(inside_, [&](const Inside& in) { return in.collider.get() == &other; });
}

std::vector<Rigidbody*> WhirlpoolPull::Bodies() const {
    std::vector<Rigidbody*> bodies;
    for (const Inside& in : inside_) {
        Rigidbody* body = in.body.get();
        if (in.collider && body && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
    }
    return bodies;
}

Vector3 WhirlpoolPull::AccelerationAt(Vector3 at) const {
    Vector3 centre = transform().position();
    Vector3 outward{at.x - centre.x, 0, at.z - centre.z};
    float distance = outward.magnitude();
    if (distance < 1e-4f) return {};
    outward = outward / distance;
    // Counter-clockwise on the map (north up): from east towards north.
    Vector3 along{-outward.z, 0, outward.x};
    // Scales pull and swirl alike: 1 unit from the axis with coreRadius 4 gives 0.25, and from 4
    // units outward it stays 1.
    float reach = coreRadius > 0 ? std::min(1.0f, distance / coreRadius) : 1.0f;
    return (outward * -pull + along * swirl) * reach;
}

void WhirlpoolPull::FixedUpdate() {
    // Colliders destroyed inside (a part torn off, a car taken away) leave no exit behind.
    std::erase_if(inside_, [](const Inside& in) { return !in.collider || !in.body; });
    for (Rigidbody* body : Bodies()) {
        // Multiplying by mass makes light and heavy cars accelerate alike.
        if (!body->isKinematic) body->AddForce(AccelerationAt(body->worldCenterOfMass()) * body->mass);
    }
}

void WhirlpoolPull::Describe(ComponentClass<WhirlpoolPull>& c) {
    c.Field("pull", &WhirlpoolPull::pull);
    c.Field("swirl", &WhirlpoolPull::swirl);
    c.Field("coreRadius", &WhirlpoolPull::coreRadius);
}

}  // namespace crumple
