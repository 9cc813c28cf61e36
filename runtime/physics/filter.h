#pragma once
// Which pairs of Bullet objects are tested against each other: the layer collision matrix,
// and the rules of who collides with whom (bodies, scenery, triggers).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace crumple::phys {

class LayerMatrix {
public:
    LayerMatrix() { masks_.fill(~0u); }
    void Ignore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    // Layers that collide with at least one of the layers in `layers`.
    std::uint32_t CollidingWith(std::uint32_t layers) const;
    bool Collide(std::uint32_t layersA, std::uint32_t layersB) const {
        return (CollidingWith(layersA) & layersB) != 0;
    }
    std::uint64_t revision() const { return revision_; }

    // Pairs of colliders (by id) that pass through each other whatever their layers.
    void IgnorePair(std::uint64_t a, std::uint64_t b, bool ignore);
    bool PairIgnored(std::uint64_t a, std::uint64_t b) const;
    bool AnyPairIgnored() const { return !ignoredPairs_.empty(); }
    void ForgetCollider(std::uint64_t id);

private:
    static std::pair<std::uint64_t, std::uint64_t> Key(std::uint64_t a, std::uint64_t b) {
        return a < b ? std::pair{a, b} : std::pair{b, a};
    }
    std::array<std::uint32_t, 32> masks_{};
    std::uint64_t revision_ = 0;
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;
};

// Throws std::out_of_range naming the layer when it is outside 0..31.
void CheckLayer(int layer, const char* what);

// Whether two Bullet objects (user pointers set to PhysicsObjectInfo) may touch.
bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers);

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const LayerMatrix& layers_;
};

// Bullet's dispatcher, with the same rules (and without its static-pair warning).
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, const LayerMatrix& layers)
        : btCollisionDispatcher(config), layers_(layers) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    const LayerMatrix& layers_;
};

// Installs the per-child layer test of compound shapes for this matrix.
void InstallChildFilter(const LayerMatrix* layers);

}  // namespace crumple::phys
