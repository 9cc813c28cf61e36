/*
 * Gives the physics tests an empty scene, builders for simple objects and a component that logs
 * callbacks. The builders only create objects; a test attaches a ContactLog before the frames it
 * wants recorded and reads the log afterwards.
 */
#pragma once
// A live empty scene and builders for boxes, spheres and floors.
#include <string>
#include <vector>

#include "platform/physics.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override { LoadSceneNow("Physics", [] {}); }

    static GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, float mass = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = pos;
        go->AddComponent<BoxCollider>()->size = size;
        // A mass of 0, the default, adds no Rigidbody and so makes static scenery; use Body() only
        // on objects that were given one.
        if (mass > 0) go->AddComponent<Rigidbody>()->mass = mass;
        return go;
    }
    static GameObject* Ball(const std::string& name, Vector3 pos, float radius, float mass = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = pos;
        go->AddComponent<SphereCollider>()->radius = radius;
        if (mass > 0) go->AddComponent<Rigidbody>()->mass = mass;
        return go;
    }
    // A static slab whose top is at y = 0.
    static GameObject* Floor(float halfSize = 50) {
        return Box("Floor", {0, -0.5f, 0}, {halfSize * 2, 1, halfSize * 2});
    }
    static Rigidbody* Body(GameObject* go) { return go->GetComponent<Rigidbody>(); }
};

// Records the physics callbacks an object receives, as "Enter:<other>" and so on.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    void OnCollisionEnter(const Collision& c) override { Add("Enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("Exit", c); }
    // Trigger events add nothing to collisions, so the two lists share indexes only while no
    // trigger event has been logged.
    void OnTriggerEnter(Collider& other) override { events.push_back("TriggerEnter:" + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit:" + other.gameObject().name); }
    // Counts whole-string matches, so the other object's name must be given too, as in
    // "Enter:Floor".
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }

private:
    void Add(const char* kind, const Collision& c) {
        // The collider reference may be empty, in which case the other object is logged as "?".
        events.push_back(std::string(kind) + ":" + (c.collider ? c.collider->gameObject().name : "?"));
        collisions.push_back(c);
    }
};

}  // namespace crumple::test
