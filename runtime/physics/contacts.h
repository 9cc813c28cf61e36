#pragma once
// Turns Bullet's contact manifolds into collision and trigger callbacks: each step it finds
// the touching collider pairs, compares them with the step before, and calls Enter, Stay
// and Exit on both sides, ordered by the colliders' creation.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/collision.h"

namespace crumple::phys {

class ContactTracker {
public:
    // Reads the manifolds after a step and calls the callbacks.
    void Update(btCollisionDispatcher& dispatcher);
    void Clear() { pairs_.clear(); }

private:
    struct Side {
        Ref<Collider> collider;
        Collision collision;  // as seen from this side
    };
    struct Pair {
        Side a, b;  // a has the lower id
        bool trigger = false;
        bool seen = false;      // touching in the current step
        bool touching = false;  // Enter has been called
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    void Gather(btPersistentManifold& manifold);
    void Dispatch();

    std::map<Key, Pair> pairs_;
};

}  // namespace crumple::phys
