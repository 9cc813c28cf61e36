/*
 * Decides which Bullet objects, and which children of compounds, are tested against each other.
 * The broadphase callback and the dispatcher both ask ShouldPair, which applies layers, then
 * ignored collider pairs, then the trigger and body rules. An object's mask can hold several
 * layers and one match lets it through, so the child callback checks layers and ignored pairs
 * again for the two children at hand. That callback reaches its matrix through a global, which
 * InstallChildFilter sets.
 */
#include "runtime/physics/filter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <stdexcept>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/records.h"

namespace crumple::phys {
namespace {

using Kind = PhysicsObjectInfo::Kind;

// Bullet's child callbacks are plain function pointers without a context argument, so the matrix
// is kept here. While it is null, all children may touch.
const LayerMatrix* gChildLayers = nullptr;

const PhysicsObjectInfo* InfoOf(const btCollisionObject& o) {
    return static_cast<const PhysicsObjectInfo*>(o.getUserPointer());
}

bool IsDynamic(const PhysicsObjectInfo& info) {
    return info.kind == Kind::Body && !info.body->isKinematic;
}

// A compound child's shape carries its collider as user pointer.
bool ChildrenMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    if (!gChildLayers) return true;
    auto* ca = static_cast<const Collider*>(a->getUserPointer());
    auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    return gChildLayers->Collide(1u << ca->gameObject().layer, 1u << cb->gameObject().layer) &&
           !gChildLayers->PairIgnored(ca->id(), cb->id());
}

// The colliders an object is made of: its shape's, or each child's of a compound.
int ColliderCount(const btCollisionShape& shape) {
    return shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getNumChildShapes() : 1;
}
const Collider* ColliderAt(const btCollisionShape& shape, int i) {
    const btCollisionShape* part = shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getChildShape(i) : &shape;
    return static_cast<const Collider*>(part->getUserPointer());
}

// Every collider of one object is set to pass through every collider of the other. Decided
// here, before any contact: Bullet's swept tests would otherwise still stop and report them.
bool AllPairsIgnored(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers) {
    if (!layers.AnyPairIgnored()) return false;
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    // An empty compound has no pairs to test; without this check the loops would fall through to
    // true and treat it as fully ignored.
    if (!sa || !sb || ColliderCount(*sa) == 0 || ColliderCount(*sb) == 0) return false;
    for (int i = 0; i < ColliderCount(*sa); ++i) {
        for (int j = 0; j < ColliderCount(*sb); ++j) {
            const Collider* x = ColliderAt(*sa, i);
            const Collider* y = ColliderAt(*sb, j);
            // A single pair that may touch, or a part without a collider, keeps the objects
            // paired. ChildrenMayTouch then rejects the ignored children of a compound.
            if (!x || !y || !layers.PairIgnored(x->id(), y->id())) return false;
        }
    }
    return true;
}

}  // namespace

void CheckLayer(int layer, const char* what) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range(std::string(what) + ": layer " + std::to_string(layer) +
                                " is outside 0..31");
    }
}

// Both rows change, which keeps the matrix symmetric: Ignore(2, 5, true) clears bit 5 of masks_[2]
// and bit 2 of masks_[5]. Layers must already be within 0..31, since they index and shift
// unchecked.
void LayerMatrix::Ignore(int a, int b, bool ignore) {
    auto bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        masks_[static_cast<std::size_t>(a)] &= ~bitB;
        masks_[static_cast<std::size_t>(b)] &= ~bitA;
    } else {
        masks_[static_cast<std::size_t>(a)] |= bitB;
        masks_[static_cast<std::size_t>(b)] |= bitA;
    }
    ++revision_;
}

bool LayerMatrix::Ignored(int a, int b) const {
    return (masks_[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

// Key puts the lower id first, so (7, 3) and (3, 7) are one entry, and repeating a call changes
// nothing.
void LayerMatrix::IgnorePair(std::uint64_t a, std::uint64_t b, bool ignore) {
    if (ignore) ignoredPairs_.insert(Key(a, b));
    else ignoredPairs_.erase(Key(a, b));
}

bool LayerMatrix::PairIgnored(std::uint64_t a, std::uint64_t b) const {
    return !ignoredPairs_.empty() && ignoredPairs_.contains(Key(a, b));
}

void LayerMatrix::ForgetCollider(std::uint64_t id) {
    std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

// Combines the rows of the given layers: 0b101 yields masks_[0] | masks_[2]. An empty mask yields
// 0 and so collides with nothing.
std::uint32_t LayerMatrix::CollidingWith(std::uint32_t layers) const {
    std::uint32_t out = 0;
    for (int i = 0; i < 32; ++i) {
        if (layers & (1u << i)) out |= masks_[static_cast<std::size_t>(i)];
    }
    return out;
}

bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers) {
    const PhysicsObjectInfo* ia = InfoOf(a);
    const PhysicsObjectInfo* ib = InfoOf(b);
    if (!ia || !ib) return true;  // query objects (ray and overlap tests) filter themselves
    if (!layers.Collide(static_cast<std::uint32_t>(ia->layerMask), static_cast<std::uint32_t>(ib->layerMask))) {
        return false;
    }
    if (AllPairsIgnored(a, b, layers)) return false;
    bool triggerA = ia->kind == Kind::Trigger, triggerB = ib->kind == Kind::Trigger;
    if (triggerA || triggerB) {
        // A trigger never reports the body it rides on, and needs a body on one side.
        if (ia->body && ia->body == ib->body) return false;
        if (!ia->body && !ib->body) return false;
        // Large triggers against scenery meshes would cost much and report nothing useful.
        if ((triggerA && ib->concave) || (triggerB && ia->concave)) return false;
        return true;
    }
    // Without a trigger, one side must be able to move under forces; two kinematic bodies, or a
    // kinematic body and scenery, make no pair.
    return IsDynamic(*ia) || IsDynamic(*ib);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return ShouldPair(*static_cast<btCollisionObject*>(a->m_clientObject),
                      *static_cast<btCollisionObject*>(b->m_clientObject), layers_);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // One active side is enough to go on; a pair with both sides inactive is skipped before the
    // costlier rules.
    if (!a->isActive() && !b->isActive()) return false;
    if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
    return ShouldPair(*a, *b, layers_);
}

// The two callbacks are Bullet globals, so the matrix installed last serves the whole process. It
// must outlive its use here or be replaced by null, which turns the child test off.
void InstallChildFilter(const LayerMatrix* layers) {
    gChildLayers = layers;
    gCompoundChildShapePairCallback = &ChildrenMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildrenMayTouch;
}

}  // namespace crumple::phys
