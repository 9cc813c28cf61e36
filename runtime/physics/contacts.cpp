#include "runtime/physics/contacts.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/query_filter.h"
#include "runtime/physics/records.h"

namespace crumple::phys {
namespace {

// Points further apart than this are kept by Bullet for warm starting, not touching, unless
// the solver pushed on them: a fast body is stopped on the step before it would pass the
// other, while the point is still apart, and that step is where the collision begins.
constexpr float kContactOffset = 0.02f;

using Kind = PhysicsObjectInfo::Kind;

struct Motion {
    Vector3 velocity{}, angular{}, com{};
    Vector3 At(Vector3 p) const { return velocity + Vector3::Cross(angular, p - com); }
};

Motion MotionBeforeStep(const Collider& c) {
    Rigidbody* body = c.attachedRigidbody();
    if (!body || !body->record() || !body->record()->inWorld) return {};
    const BodyRecord& r = *body->record();
    return {r.stepVelocity, r.stepAngularVelocity, r.stepCom};
}

// Components that hear about a collider's contacts: those on its object, then those on its
// body's object. Taken as weak references, since callbacks may destroy things.
std::vector<Ref<Component>> Receivers(Collider& c) {
    std::vector<Ref<Component>> out;
    auto take = [&](GameObject& go) {
        if (!go.activeInHierarchy()) return;
        for (const auto& comp : go.components()) {
            if (comp->isActiveAndEnabled() && !comp->isDestroying()) out.emplace_back(comp.get());
        }
    };
    take(c.gameObject());
    Rigidbody* body = c.attachedRigidbody();
    if (body && &body->gameObject() != &c.gameObject()) take(body->gameObject());
    return out;
}

enum class Phase { Enter, Stay, Exit };

void CallCollision(Collider& self, const Collision& collision, Phase phase) {
    for (auto& ref : Receivers(self)) {
        Component* comp = ref.get();
        if (!comp || !comp->isActiveAndEnabled()) continue;
        if (phase == Phase::Enter) comp->OnCollisionEnter(collision);
        else if (phase == Phase::Stay) comp->OnCollisionStay(collision);
        else comp->OnCollisionExit(collision);
    }
}

void CallTrigger(Collider& self, Collider& other, Phase phase) {
    for (auto& ref : Receivers(self)) {
        Component* comp = ref.get();
        if (!comp || !comp->isActiveAndEnabled()) continue;
        if (phase == Phase::Enter) comp->OnTriggerEnter(other);
        else comp->OnTriggerExit(other);
    }
}

}  // namespace

void ContactTracker::Gather(btPersistentManifold& manifold) {
    const btCollisionObject& objA = *manifold.getBody0();
    const btCollisionObject& objB = *manifold.getBody1();
    bool trigger = !objA.hasContactResponse() || !objB.hasContactResponse();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        bool pushed = !trigger && p.getAppliedImpulse() > 0;
        if (p.getDistance() > (trigger ? 0.0f : kContactOffset) && !pushed) continue;
        Collider* ca = ColliderOf(objA, p.m_index0);
        Collider* cb = ColliderOf(objB, p.m_index1);
        if (!ca || !cb || ca == cb) continue;
        // Order the pair by creation so both the key and the callbacks are stable.
        bool swap = cb->id() < ca->id();
        Collider* lo = swap ? cb : ca;
        Collider* hi = swap ? ca : cb;
        Pair& pair = pairs_[{lo->id(), hi->id()}];
        if (!pair.seen) {
            pair.seen = true;
            pair.trigger = trigger;
            pair.a.collider = lo;
            pair.b.collider = hi;
            pair.a.collision = {};
            pair.b.collision = {};
        }
        if (trigger) continue;
        // Bullet's normal points from B towards A; on each side it should point at that side.
        Vector3 normalOnLo = FromBt(swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
        Vector3 point = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
        Motion mLo = MotionBeforeStep(*lo), mHi = MotionBeforeStep(*hi);
        Vector3 relLo = mHi.At(point) - mLo.At(point);
        float impulse = p.getAppliedImpulse();
        pair.a.collision.contacts.push_back({point, normalOnLo, p.getDistance(), impulse, relLo});
        pair.b.collision.contacts.push_back({point, -normalOnLo, p.getDistance(), impulse, -relLo});
        pair.a.collision.impulse += normalOnLo * impulse;
        pair.b.collision.impulse -= normalOnLo * impulse;
    }
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    for (auto& [key, pair] : pairs_) pair.seen = false;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0) Gather(*m);
    }
    Dispatch();
}

void ContactTracker::Dispatch() {
    // Callbacks can add or remove colliders, so walk a copy of the keys.
    std::vector<Key> keys;
    keys.reserve(pairs_.size());
    for (auto& [key, pair] : pairs_) keys.push_back(key);
    for (const Key& key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& pair = it->second;
        Collider* a = pair.a.collider.get();
        Collider* b = pair.b.collider.get();
        if (!a || !b) {  // one side is gone; there is nobody to tell
            pairs_.erase(it);
            continue;
        }
        Phase phase = !pair.seen ? Phase::Exit : pair.touching ? Phase::Stay : Phase::Enter;
        pair.touching = pair.seen;
        bool trigger = pair.trigger;
        Collision forA, forB;
        if (!trigger) {
            Motion ma = MotionBeforeStep(*a), mb = MotionBeforeStep(*b);
            auto fill = [](Collision& c, Collider& self, Collider& other, const Motion& mSelf,
                           const Motion& mOther) {
                c.collider = &other;
                c.rigidbody = other.attachedRigidbody();
                c.thisCollider = &self;
                c.relativeVelocity = mOther.velocity - mSelf.velocity;
            };
            fill(pair.a.collision, *a, *b, ma, mb);
            fill(pair.b.collision, *b, *a, mb, ma);
            forA = pair.a.collision;
            forB = pair.b.collision;
            if (phase == Phase::Exit) {
                forA.contacts.clear();
                forB.contacts.clear();
            }
        }
        // Destroys are deferred to the end of the frame, so a and b outlive these calls.
        if (phase == Phase::Exit) pairs_.erase(it);
        if (trigger) {
            // Triggers hear only of entering and leaving; a pair that stays costs nothing.
            if (phase == Phase::Stay) continue;
            CallTrigger(*a, *b, phase);
            CallTrigger(*b, *a, phase);
        } else {
            CallCollision(*a, forA, phase);
            CallCollision(*b, forB, phase);
        }
    }
}

}  // namespace crumple::phys
