/*
 * Keeps a tree of transforms in which just the local position, rotation and scale are stored.
 * World values are worked out on demand by recursing through the parents, so moving a parent needs
 * no update of its children. Setters given world values convert them into the parent's space
 * first. Changes of parent or sibling order edit the parent's child list and raise one global
 * revision number, by which a reader can tell that the tree has changed.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "runtime/core/lifecycle.h"

namespace crumple {
namespace {

// Starts at 1, so a reader that remembers 0 sees a difference at its first check.
std::uint64_t gHierarchyRevision = 1;

}  // namespace

std::uint64_t Transform::hierarchyRevision() { return gHierarchyRevision; }

void Transform::HierarchyChanged() { ++gHierarchyRevision; }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(Quaternion world) {
    // Undoes the parent's world rotation, so that rotation() multiplies back to the given value.
    localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    setPosition(world);
    setRotation(worldRotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then translation; InverseTransformPoint undoes these in the opposite
    // order.
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The parents are undone first, outermost to innermost. With position x = 10, scale 2 and no
    // rotation, world x = 12 gives (12 - 10) / 2 = 1.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = localRotation.Inverse() * (p - localPosition);
    // An axis scaled to 0 has no inverse; it yields 0 rather than infinity.
    auto safe = [](float s) { return s == 0 ? 0.0f : 1.0f / s; };
    return {unrotated.x * safe(localScale.x), unrotated.y * safe(localScale.y),
            unrotated.z * safe(localScale.z)};
}

void Transform::Rotate(Vector3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes, not the parent's.
    localRotation = localRotation * Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    setRotation(Quaternion::LookRotation(worldTarget - position(), up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    GameObject& go = *gameObject_;
    bool wasActive = go.activeInHierarchy();
    // World values must be read before parent_ changes, as they are computed through it.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    HierarchyChanged();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 2 under a parent of scale 4 becomes local 0.5. A parent scale of 0 cannot be
        // divided out, so the world value is kept as the local one.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Reported last, when the links and the local values are already final.
    bool nowActive = go.activeInHierarchy();
    if (wasActive != nowActive && !go.isDestroying()) Lifecycle::ActiveChanged(go, nowActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Matches one path step per level: "Body/Wheel" looks for a child "Body", then for "Wheel" below
// it. If several children share the name, the next one is tried when the rest is not found under
// the first.
Transform* Transform::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : "";
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (rest.empty()) return child;
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

// The walk starts at this transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    HierarchyChanged();
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    HierarchyChanged();
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

}  // namespace crumple
