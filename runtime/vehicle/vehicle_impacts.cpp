// Gathering the impacts of a car's collisions into batched impact events.
#include "platform/engine/game_object.h"
#include "platform/random.h"
#include "platform/vehicle/vehicle_controller.h"

namespace crumple {

void VehicleController::OnCollisionEnter(const Collision& collision) { Gather(collision, true); }

void VehicleController::OnCollisionStay(const Collision& collision) { Gather(collision, false); }

// Adds at most one impact per call to the running sums, however many contacts the collision has;
// Report later divides the sums by impactCount_.
void VehicleController::Gather(const Collision& collision, bool first) {
    contactThisStep_ = true;
    if (first) {
        lastCollision_ = collision;
        speedOnEnterCollision_ = static_cast<int>(speedBeforeStep_);  // truncated
    }
    // Only a first touch can pass on overall speed; it then counts every contact, even those not
    // closing. A lasting touch needs contacts closing faster than the threshold.
    bool fastEnough = first && collision.relativeVelocity.magnitude() > impactMinSpeed;
    Vector3 sum{};
    int count = 0;
    for (const ContactPoint& p : collision.contacts) {
        // Our velocity minus the other's, along the normal that points at us: negative closes.
        float closing = Vector3::Dot(-p.relativeVelocity, p.normal);
        if (closing < -impactThreeshold || fastEnough) {
            sum += p.point;
            ++count;
        }
    }
    if (count == 0) return;
    // Kept in the car's own space, so that impacts from different steps can be averaged while the
    // car moves and turns.
    sumPosition_ += transform().InverseTransformPoint(sum / static_cast<float>(count));
    sumVelocity_ += transform().InverseTransformDirection(collision.relativeVelocity);
    ++impactCount_;
}

void VehicleController::Report(double now) {
    if (impactCount_ < 1 || now < nextImpactAt_) return;
    impactPosition_ = sumPosition_ / static_cast<float>(impactCount_);
    impactVelocity_ = sumVelocity_ / static_cast<float>(impactCount_);
    sumPosition_ = sumVelocity_ = {};
    impactCount_ = 0;
    float jitter = Random::Range(-impactIntervalRandom, impactIntervalRandom);
    // With an interval of 0.5 and a jitter range of 0.2, the next report comes 0.4 to 0.6 s later
    // at the earliest.
    nextImpactAt_ = now + impactInterval * (1 + jitter);
    impactListeners_.Invoke();
}

int VehicleController::AddImpactListener(std::function<void()> handler) {
    return impactListeners_.Add(std::move(handler));
}

void VehicleController::RemoveImpactListener(int id) { impactListeners_.Remove(id); }

}  // namespace crumple
