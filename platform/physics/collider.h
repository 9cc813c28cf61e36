#pragma once
// Collision shapes. A collider belongs to the nearest Rigidbody on its object or above it;
// without one it is static scenery. A trigger collider does not collide but reports
// OnTriggerEnter/OnTriggerExit for the colliders that overlap it (at least one of the two
// must belong to a Rigidbody). Shape fields may be changed at any time; the change takes
// effect at the next physics step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bounds.h"
#include "platform/engine/component.h"
#include "platform/math.h"

namespace crumple {

class Mesh;
class Rigidbody;
struct ColliderRecord;  // the runtime's side of the collider

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    // Surface response, combined between two colliders as the geometric mean.
    float friction = 0.6f;
    float bounciness = 0;

    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as last simulated (empty before the first step).
    Bounds bounds() const;
    // Stable order of creation; events and query results are sorted by it.
    std::uint64_t id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;

    ColliderRecord* record() const { return record_.get(); }

private:
    std::unique_ptr<ColliderRecord> record_;
    std::uint64_t id_;
};

class BoxCollider : public Collider {
public:
    static void Describe(ComponentClass<BoxCollider>& c);
    Vector3 center{};
    Vector3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    static void Describe(ComponentClass<SphereCollider>& c);
    Vector3 center{};
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center{};
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // axis of the capsule: 0 = x, 1 = y, 2 = z
};

// A collider from a mesh. Convex ones wrap the vertices in their hull and may move with a
// body; concave ones use the triangles and are for static scenery (on a moving body they
// are treated as convex, with a logged error). Replacing the mesh, or editing it and
// calling Mesh::MarkChanged(), rebuilds the shape at the next step.
class MeshCollider : public Collider {
public:
    bool convex = false;
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace crumple
