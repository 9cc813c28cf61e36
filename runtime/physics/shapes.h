#pragma once
// Bullet shapes built from collider components.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace crumple {
class Collider;
class Mesh;
}

namespace crumple::phys {

// What a shape was built from; a collider is rebuilt when this changes.
struct ShapeKey {
    std::array<float, 12> values{};
    int count = 0;
    const Mesh* mesh = nullptr;
    std::uint64_t meshVersion = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;  // owned data of a concave mesh shape
    btTransform offset = btTransform::getIdentity();  // shape centre in the collider frame
    float volume = 0;
    bool concave = false;
    explicit operator bool() const { return shape != nullptr; }
};

// The kind of collider component, found once: the per-step key needs no type tests.
enum class ColliderKind { Box, Sphere, Capsule, Mesh, Other };
ColliderKind KindOf(const Collider& collider);

// The key of a collider of that kind at the given world scale.
ShapeKey KeyOf(const Collider& collider, ColliderKind kind, Vector3 scale);
// Builds the collider's shape; `forBody` makes concave meshes convex (with a logged error).
// Empty when there is nothing to build (a mesh collider without a usable mesh); the reason
// is logged with the object's name.
BuiltShape Build(const Collider& collider, Vector3 scale, bool forBody);

}  // namespace crumple::phys
