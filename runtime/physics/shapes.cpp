/*
 * Turns collider components into Bullet shapes and makes the keys that tell when a shape is out of
 * date. Build picks a helper by the collider's type and returns the shape with its offset, and a
 * volume for the solid kinds. Bad input is logged with the object's name and gives an empty
 * BuiltShape, so callers must test the result. KeyOf gathers the values a shape depends on;
 * comparing two keys shows a change without building anything. It relies on the kind that KindOf
 * found for the same collider.
 */
#include "runtime/physics/shapes.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/mesh.h"
#include "platform/physics/collider.h"
#include "runtime/physics/convert.h"

namespace crumple::phys {
namespace {

constexpr float kPi = 3.14159265358979f;
// Smallest half extent or radius, so a flat or zero-sized collider still gives a shape with some
// thickness.
constexpr float kMinExtent = 1e-3f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }

std::string Where(const Collider& c) { return "collider on \"" + c.gameObject().name + "\""; }

BuiltShape BuildBox(const BoxCollider& box, Vector3 scale) {
    // Scale has no negative parts here, as Build strips the signs. Size (2,1,4) at scale (1,2,0.5)
    // gives half extents (1,1,1) and a volume of 8.
    Vector3 half = Vector3::Scale(Abs(box.size), scale) * 0.5f;
    half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
    BuiltShape out;
    out.shape = std::make_unique<btBoxShape>(ToBt(half));
    out.offset.setOrigin(ToBt(Vector3::Scale(box.center, scale)));
    out.volume = 8 * half.x * half.y * half.z;
    return out;
}

BuiltShape BuildSphere(const SphereCollider& sphere, Vector3 scale) {
    // A Bullet sphere can't be stretched, so the largest axis scale wins: radius 0.5 at scale
    // (1,3,2) becomes 1.5.
    float r = std::max(std::fabs(sphere.radius) * MaxOf(scale), kMinExtent);
    BuiltShape out;
    out.shape = std::make_unique<btSphereShape>(r);
    out.offset.setOrigin(ToBt(Vector3::Scale(sphere.center, scale)));
    out.volume = 4.0f / 3.0f * kPi * r * r * r;
    return out;
}

BuiltShape BuildCapsule(const CapsuleCollider& capsule, Vector3 scale) {
    if (capsule.direction < 0 || capsule.direction > 2) {
        Log::Error(Where(capsule) + ": capsule direction " + std::to_string(capsule.direction) +
                   " is not 0, 1 or 2; it collides with nothing");
        return {};
    }
    float axisScale = capsule.direction == 0 ? scale.x : capsule.direction == 1 ? scale.y : scale.z;
    // The cross-section must stay round, so the radius takes the larger scale of the two axes
    // across the capsule.
    float sideScale = capsule.direction == 0   ? std::max(scale.y, scale.z)
                      : capsule.direction == 1 ? std::max(scale.x, scale.z)
                                               : std::max(scale.x, scale.y);
    float r = std::max(std::fabs(capsule.radius) * sideScale, kMinExtent);
    // The collider's height includes both round ends, while Bullet wants just the part between
    // them. Height 2 with radius 0.5 leaves 1; height 0.8 would be negative and becomes 0, which
    // is a sphere.
    float cylinder = std::max(std::fabs(capsule.height) * axisScale - 2 * r, 0.0f);
    BuiltShape out;
    if (capsule.direction == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (capsule.direction == 1) out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
    else out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    out.offset.setOrigin(ToBt(Vector3::Scale(capsule.center, scale)));
    // Cylinder plus the two half spheres, with pi r² taken out of both terms.
    out.volume = kPi * r * r * (cylinder + 4.0f / 3.0f * r);
    return out;
}

BuiltShape BuildConvexMesh(const Mesh& mesh, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; the single recalcLocalAabb below
    // makes up for it and must come before the bounds are read.
    for (const Vector3& v : mesh.vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    btVector3 lo, hi;
    hull->getAabb(btTransform::getIdentity(), lo, hi);
    BuiltShape out;
    btVector3 size = hi - lo;
    // This is the volume of the bounding box, not of the hull, so it is generally too large. The
    // floor keeps it above zero for a flat mesh.
    out.volume = std::max(size.x() * size.y() * size.z(), 1e-6f);
    out.shape = std::move(hull);
    return out;
}

BuiltShape BuildConcaveMesh(const Mesh& mesh, Vector3 scale) {
    BuiltShape out;
    out.triangles = std::make_unique<btTriangleMesh>();
    // The mesh's own vertices and indices as they are: asking Bullet to merge duplicates
    // searches every vertex so far for each new one, which takes seconds on a map's ground.
    for (const Vector3& v : mesh.vertices) out.triangles->findOrAddVertex(ToBt(Vector3::Scale(v, scale)), false);
    // The indices stay valid because the vertices were appended in mesh order without merging. An
    // incomplete triple at the end is skipped.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        out.triangles->addTriangleIndices(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
    }
    // The shape keeps a plain pointer to the triangle data, so both travel in the same BuiltShape
    // and the triangles must live as long as the shape is used.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
    out.concave = true;
    return out;
}

BuiltShape BuildMesh(const MeshCollider& collider, Vector3 scale, bool forBody) {
    const Mesh* mesh = collider.sharedMesh().get();
    if (!mesh || mesh->vertices.empty()) {
        Log::Warning(Where(collider) + ": mesh collider has no mesh; it collides with nothing");
        return {};
    }
    try {
        // Runs before any index is used; a failure is caught here, so one bad mesh costs its own
        // collider and not the whole update.
        mesh->Validate();
    } catch (const std::invalid_argument& e) {
        Log::Error(Where(collider) + ": " + e.what());
        return {};
    }
    bool convex = collider.convex || forBody;
    if (!collider.convex && forBody) {
        Log::Error(Where(collider) + ": a concave mesh collider cannot move with a body; using its convex hull");
    }
    // A hull needs vertices alone, so missing triangles matter just for the concave case.
    if (!convex && mesh->triangles.empty()) {
        Log::Warning(Where(collider) + ": concave mesh collider has no triangles; it collides with nothing");
        return {};
    }
    return convex ? BuildConvexMesh(*mesh, scale) : BuildConcaveMesh(*mesh, scale);
}

}  // namespace

ColliderKind KindOf(const Collider& collider) {
    if (dynamic_cast<const BoxCollider*>(&collider)) return ColliderKind::Box;
    if (dynamic_cast<const SphereCollider*>(&collider)) return ColliderKind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(&collider)) return ColliderKind::Capsule;
    if (dynamic_cast<const MeshCollider*>(&collider)) return ColliderKind::Mesh;
    return ColliderKind::Other;
}

// The kind must come from KindOf for this same collider, as the casts below are unchecked. Slots
// past count stay zero, so the default comparison of whole keys works. Box and capsule fill the
// most, 10 of the 12 slots.
ShapeKey KeyOf(const Collider& collider, ColliderKind kind, Vector3 scale) {
    ShapeKey key;
    auto push = [&](float f) { key.values[static_cast<std::size_t>(key.count++)] = f; };
    auto put = [&](Vector3 v) {
        push(v.x);
        push(v.y);
        push(v.z);
    };
    // The scale goes in with its signs, so flipping one changes the key even though Build ignores
    // signs.
    put(scale);
    switch (kind) {
        case ColliderKind::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            put(box.center);
            put(box.size);
            break;
        }
        case ColliderKind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(collider);
            put(sphere.center);
            push(sphere.radius);
            break;
        }
        case ColliderKind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            put(capsule.center);
            push(capsule.radius);
            push(capsule.height);
            push(static_cast<float>(capsule.direction));
            break;
        }
        case ColliderKind::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(collider);
            key.mesh = mesh.sharedMesh().get();
            // The version tells apart two states of one mesh object, where the pointer stays the
            // same.
            key.meshVersion = key.mesh ? key.mesh->version() : 0;
            push(mesh.convex ? 1.0f : 0.0f);
            break;
        }
        case ColliderKind::Other: break;
    }
    // Build doesn't read this flag, but switching it changes the key and so counts as a change of
    // the collider.
    push(collider.isTrigger ? 1.0f : 0.0f);
    return key;
}

BuiltShape Build(const Collider& collider, Vector3 scale, bool forBody) {
    // Done once for the helpers, which take maxima and products of the scale and would go wrong
    // with a mirrored axis.
    scale = Abs(scale);
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return BuildBox(*box, scale);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return BuildSphere(*sphere, scale);
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return BuildCapsule(*capsule, scale);
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return BuildMesh(*mesh, scale, forBody);
    Log::Error(Where(collider) + ": unknown collider type; it collides with nothing");
    return {};
}

}  // namespace crumple::phys
