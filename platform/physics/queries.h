#pragma once
// World-wide physics settings and queries.
#include <vector>

#include "platform/math.h"
#include "platform/physics/ray.h"
#include "platform/physics/types.h"

namespace crumple {

class Collider;

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~Layers::Mask(Layers::kIgnoreRaycast);

    static Vector3 gravity();
    static void setGravity(Vector3 g);

    // Whether colliders on the two layers pass through each other (both orders).
    // Throws std::out_of_range naming the layer when one is outside 0..31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Whether the two colliders pass through each other, whatever their layers. Kept while
    // both exist (disabling one keeps it too).
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    // The nearest hit along the ray within maxDistance on the masked layers. Trigger
    // colliders are skipped unless hitTriggers.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = 1e30f, int layerMask = kDefaultRaycastLayers,
                        bool hitTriggers = false);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = kDefaultRaycastLayers, bool hitTriggers = false);
    // Every collider on the masked layers touching the sphere, triggers included unless
    // told otherwise, in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                                int layerMask = kAllLayers,
                                                bool hitTriggers = true);
};

}  // namespace crumple
