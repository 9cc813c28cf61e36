/*
 * Connects one shared Bullet world to the engine's fixed-step and late-frame hooks. Component and
 * transform changes are pulled into Bullet before each simulation step, and results are pushed out
 * before callbacks run. Between steps, interpolation moves transforms only and leaves the Bullet
 * bodies alone. Layer and ignore changes reach existing pairs by cleaning them in the pair cache.
 * The component records are held as plain pointers in the world's lists.
 */
#include "runtime/physics/world.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/core/engine_loop.h"
#include "runtime/physics/convert.h"

namespace crumple {
namespace {

PhysicsWorld* gWorld = nullptr;
// Held by the frame hooks; it expires when Engine::Reset clears them.
std::weak_ptr<int> gHooked;

bool Hooked() { return !gHooked.expired(); }

// The bodies on the objects above a body's own, nearest first, as of the current tree.
const std::vector<Rigidbody*>& BodiesAbove(BodyRecord& b) {
    // The list is rebuilt only when the hierarchy revision has moved on, so the parent walk is not
    // repeated for each body every frame.
    if (b.aboveRevision != Transform::hierarchyRevision()) {
        b.above.clear();
        for (Transform* up = b.owner->transform().parent(); up; up = up->parent()) {
            if (auto* rb = up->gameObject().GetComponent<Rigidbody>()) b.above.push_back(rb);
        }
        b.aboveRevision = Transform::hierarchyRevision();
    }
    return b.above;
}

// The two lambdas hold the only lasting references to the token, so clearing both hook lists
// expires gHooked. They read gWorld when called instead of capturing it, so a replaced world is
// picked up.
void Hook() {
    auto token = std::make_shared<int>(0);
    gHooked = token;
    Engine::hooks().physicsStep.push_back([token](float dt) {
        if (gWorld) gWorld->Step(dt);
    });
    Engine::hooks().late.push_back([token](float) {
        if (gWorld) gWorld->ApplyInterpolation();
    });
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!gWorld || !Hooked()) {
        // After an engine reset every component is gone, so the old world is empty.
        bool empty = !gWorld || (gWorld->bodies_.empty() && gWorld->colliders_.empty() &&
                                 gWorld->joints_.empty());
        // A world that still has records is kept and only hooked again, because those records are
        // registered in its lists.
        if (empty) {
            // The old world must go first: its destructor uninstalls the child filter, which would
            // otherwise undo the new world's installation.
            delete gWorld;
            gWorld = new PhysicsWorld();
        }
        Hook();
    }
    return *gWorld;
}

PhysicsWorld* PhysicsWorld::Existing() { return gWorld; }

// Members are built in the header's declaration order, so layers_ exists before the dispatcher and
// pair filter receive it. dynamics_ comes after the Bullet parts it points to and is therefore
// destroyed before them.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<phys::FilteringDispatcher>(config_.get(), layers_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      pairFilter_(std::make_unique<phys::PairFilter>(layers_)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), config_.get())) {
    dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    dynamics_->setGravity(phys::ToBt(gravity_));
    phys::InstallChildFilter(&layers_);
}

PhysicsWorld::~PhysicsWorld() { phys::InstallChildFilter(nullptr); }

void PhysicsWorld::setGravity(Vector3 g) {
    gravity_ = g;
    dynamics_->setGravity(phys::ToBt(g));
    for (BodyRecord* b : bodies_) b->gravityDirty = true;
}

void PhysicsWorld::Step(float dt) {
    stepSeconds_ = dt;
    Sync();
    // Taken after Sync but before the listeners, so these values include component changes but not
    // what listeners or the solver do in this step.
    for (BodyRecord* b : bodies_) {
        if (!b->body) continue;
        b->stepVelocity = phys::FromBt(b->body->getLinearVelocity());
        b->stepAngularVelocity = phys::FromBt(b->body->getAngularVelocity());
        b->stepCom = phys::FromBt(b->body->getCenterOfMassPosition());
    }
    RunListeners(preStep_, dt);
    // With zero substeps Bullet advances once by exactly dt, rather than accumulating time into
    // its own fixed 1/60 steps; a dt of 0.02 simulates 0.02 seconds.
    dynamics_->stepSimulation(dt, 0);
    WriteBack();
    CheckJoints();
    contacts_.Update(*dispatcher_);
    RunListeners(postStep_, dt);
}

void PhysicsWorld::Sync() {
    // Layers come first because a changed layer can mark a body's shape dirty, which has to happen
    // before the bodies are synced.
    RefreshLayers();
    SyncColliders();
    SyncBodies();
    SyncJoints();
}

// Pairs were filtered when they began; a layer change re-filters the objects involved.
void PhysicsWorld::RefreshLayers() {
    bool matrixChanged = layers_.revision() != appliedLayerRevision_;
    appliedLayerRevision_ = layers_.revision();
    auto refilter = [&](btCollisionObject* o) {
        // An object has no broadphase handle until it is added to the Bullet world, so there are
        // no pairs to clean.
        if (o && o->getBroadphaseHandle()) {
            dynamics_->getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher_.get());
        }
    };
    for (ColliderRecord* c : colliders_) {
        int layer = c->owner->gameObject().layer;
        if (layer == c->layer && !matrixChanged) continue;
        c->layer = layer;
        if (c->object) {
            // The mask has a single bit set: layer 8 gives 256.
            c->info.layerMask = 1 << layer;
            refilter(c->object.get());
        } else if (c->attached) {
            c->attached->record()->shapeDirty = true;  // the rebuild recomputes its layers
        }
    }
    if (matrixChanged) {
        for (BodyRecord* b : bodies_) refilter(b->body.get());
    }
}

void PhysicsWorld::IgnorePair(Collider& a, Collider& b, bool ignore) {
    layers_.IgnorePair(a.id(), b.id(), ignore);
    for (Collider* c : {&a, &b}) {
        ColliderRecord& r = *c->record();
        // A collider has its own object or shares its body's. With neither built yet, recording
        // the pair is enough.
        btCollisionObject* o = r.object ? r.object.get() : r.attached ? r.attached->record()->body.get() : nullptr;
        if (o && o->getBroadphaseHandle()) {
            dynamics_->getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher_.get());
        }
    }
}

void PhysicsWorld::RunListeners(std::vector<std::pair<int, StepListener>>& list, float dt) {
    // A listener may add or remove listeners; run those present at the start.
    auto copy = list;
    for (auto& [id, fn] : copy) {
        // A listener removed by an earlier one in this run is skipped, and one added during the
        // run first fires in the next.
        bool stillThere = std::any_of(list.begin(), list.end(), [&](auto& e) { return e.first == id; });
        if (stillThere) fn(dt);
    }
}

// Both lists draw ids from one counter, starting at 1, so an id names one listener across the two
// and RemoveListener needs no hint about which list holds it.
int PhysicsWorld::AddPreStepListener(StepListener listener) {
    preStep_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

int PhysicsWorld::AddPostStepListener(StepListener listener) {
    postStep_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void PhysicsWorld::RemoveListener(int id) {
    auto drop = [id](auto& e) { return e.first == id; };
    std::erase_if(preStep_, drop);
    std::erase_if(postStep_, drop);
}

void PhysicsWorld::ApplyInterpolation() {
    if (interpolatedFrame_ == Time::frameCount()) return;
    interpolatedFrame_ = Time::frameCount();
    // The fraction of a fixed step elapsed since the last one: time 1.015, fixed time 1.00 and a
    // step of 0.02 give 0.75. Clamping to 1 holds the latest pose instead of extrapolating.
    float alpha = static_cast<float>((Time::time() - Time::fixedTime()) / Time::fixedDeltaTime());
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (BodyRecord* b : bodies_) {
        if (!b->body || b->owner->interpolation != RigidbodyInterpolation::Interpolate) continue;
        if (b->owner->isKinematic || !b->written) continue;
        Transform& t = b->owner->transform();
        btQuaternion q = phys::ToBt(b->previousRotation).slerp(phys::ToBt(b->currentRotation), alpha);
        t.SetPositionAndRotation(Vector3::Lerp(b->previousPosition, b->currentPosition, alpha),
                                 phys::FromBt(q));
        // The pose is read back from the transform and recorded, so this movement is not later
        // mistaken for one made by hand.
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
    }
    // Bodies below an interpolated one moved with it; that is not a teleport.
    for (BodyRecord* b : bodies_) {
        // This needs a second pass because a body may precede its parent in bodies_; by now all
        // interpolated transforms have been set. One interpolated body above is enough to refresh
        // the record.
        if (!b->written) continue;
        Transform& t = b->owner->transform();
        for (Rigidbody* rb : BodiesAbove(*b)) {
            if (rb->interpolation == RigidbodyInterpolation::Interpolate) {
                b->writtenPosition = t.position();
                b->writtenRotation = t.rotation();
                break;
            }
        }
    }
}

}  // namespace crumple
