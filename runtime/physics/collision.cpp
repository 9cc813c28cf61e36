/*
 * Finds the object a collision refers to, preferring the rigidbody's object over the collider's,
 * and gives null when neither reference resolves any more.
 */
#include "platform/physics/collision.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace crumple {

GameObject* Collision::gameObject() const {
    if (Rigidbody* rb = rigidbody.get()) return &rb->gameObject();
    if (Collider* c = collider.get()) return &c->gameObject();
    return nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? &go->transform() : nullptr;
}

}  // namespace crumple
