#pragma once
// The calls the runtime makes into components as objects are created, (de)activated and
// destroyed, and the per-frame phases over a scene's components.
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace crumple {

class Lifecycle {
public:
    // A component was just attached to its object.
    static void Attached(Component& c);
    // The object's activeInHierarchy changed; visits the subtree.
    static void ActiveChanged(GameObject& go, bool nowActive);
    static void EnabledChanged(Component& c, bool nowEnabled);
    // Runs a component's Prepare if it has not run yet.
    static void Prepare(Component& c);
    // The components of a scene's active objects in the order they prepare: each object's
    // children before the object, so that what gathers its children's work (scenery
    // batching) finds it done.
    static std::vector<Ref<Component>> PrepareOrder(Scene& scene);
    // A scene turned live: wake its active objects in creation order.
    static void Wake(const std::vector<GameObject*>& objects);

    static void QueueDestroy(GameObject& go);
    static void QueueDestroy(Component& c);
    // Destroys what was queued (and what OnDestroy queues meanwhile).
    static void FlushDestroys();
    // Tears a scene down at once: OnDisable and OnDestroy for everything in it.
    static void DestroyAll(Scene& scene);

    // Puts a component into the scene's frame order (at its end), or takes it out.
    static void Register(Scene& scene, Component& c);
    static void Unregister(Scene& scene, Component& c);
    // Drops the slots of destroyed or moved components from the scene's frame order.
    static void Compact(Scene& scene);

    static void RunStarts(Scene& scene);
    static void RunFixedUpdate(Scene& scene);
    static void RunUpdate(Scene& scene);
    static void RunLateUpdate(Scene& scene);

private:
    static void AwakeAndEnable(Component& c);
    static void Disable(Component& c);
    static void MarkDestroying(GameObject& go);
    static void Release(Component& c);
    static void RunPass(const std::vector<Component*>& list, void (Component::*call)());
};

}  // namespace crumple
