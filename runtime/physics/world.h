#pragma once
// The physics world: one Bullet dynamics world for the running game, stepped once per fixed
// step from the frame loop. Engine::Reset clears the frame hooks; the world notices on its
// next use and starts over (empty, default gravity and layers), so tests stay independent.
//
// A step, in order: bring colliders, bodies and joints up to date with their components
// and transforms; pre-step listeners (vehicles apply their drive); the Bullet step; write
// body poses back to transforms; broken joints; contact and trigger callbacks; post-step
// listeners.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/physics/contacts.h"
#include "runtime/physics/filter.h"
#include "runtime/physics/records.h"

namespace crumple {

class PhysicsWorld {
public:
    using StepListener = std::function<void(float)>;

    // The world, made (or made anew after an engine reset) and hooked into the frame loop.
    static PhysicsWorld& Get();
    // The world if one exists, without hooking anything (for removal on teardown).
    static PhysicsWorld* Existing();

    ~PhysicsWorld();

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    phys::LayerMatrix& layers() { return layers_; }
    // Records the pair and has the broadphase test both colliders' objects afresh.
    void IgnorePair(Collider& a, Collider& b, bool ignore);
    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 g);
    float stepSeconds() const { return stepSeconds_; }

    void Step(float dt);
    // Moves transforms of interpolated bodies to between the last two steps; once a frame.
    void ApplyInterpolation();

    void Add(BodyRecord& body);
    void Remove(BodyRecord& body);
    void Add(ColliderRecord& collider);
    void Remove(ColliderRecord& collider);
    void Add(JointRecord& joint);
    void Remove(JointRecord& joint);
    // A body appeared or went: colliders look for the body they belong to again.
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }

    // Brings bodies, colliders and joints up to date now (before each step, and when a body is
    // moved by hand).
    void Sync();

    int AddPreStepListener(StepListener listener);
    int AddPostStepListener(StepListener listener);
    void RemoveListener(int id);

    const std::vector<BodyRecord*>& bodies() const { return bodies_; }
    const std::vector<ColliderRecord*>& colliders() const { return colliders_; }

private:
    PhysicsWorld();
    void SyncColliders();
    void SyncCollider(ColliderRecord& collider, bool recheckAll);
    void SyncBodies();
    void SyncPose(BodyRecord& body);
    void RebuildBody(BodyRecord& body);
    void ApplySettings(BodyRecord& body);
    void ApplyMass(BodyRecord& body, float mass);
    void SyncJoints();
    void WriteBack();
    void CheckJoints();
    void RunListeners(std::vector<std::pair<int, StepListener>>& list, float dt);
    void RefreshLayers();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    phys::LayerMatrix layers_;
    std::unique_ptr<phys::FilteringDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<phys::PairFilter> pairFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    phys::ContactTracker contacts_;

    std::vector<BodyRecord*> bodies_;
    std::vector<ColliderRecord*> colliders_;
    std::vector<JointRecord*> joints_;
    std::vector<std::pair<int, StepListener>> preStep_, postStep_;
    int lastListenerId_ = 0;
    std::uint64_t appliedLayerRevision_ = 0;
    Vector3 gravity_{0, -9.81f, 0};
    float stepSeconds_ = 1.0f / 60.0f;
    bool attachmentsDirty_ = false;
    // Shapes replaced while a body's compound still held them, freed once the bodies are
    // rebuilt: objects added in between are paired against that compound.
    std::vector<phys::BuiltShape> retiredShapes_;
    long interpolatedFrame_ = -1;
};

}  // namespace crumple
