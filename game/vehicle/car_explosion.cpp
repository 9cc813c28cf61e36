#include "game/vehicle/car_explosion.h"

#include "game/vehicle/disassemble_manager.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {

void CarExplosion::Detonation() {
    if (auto* parts = GetComponent<DisassembleManager>()) parts->DisassembleEverything();
    if (auto* controller = GetComponent<VehicleController>()) {
        for (VehicleWheel* wheel : controller->wheels()) {
            if (wheel->model) wheel->model->SetActive(false);
            wheel->gameObject().SetActive(false);
        }
    }
    if (explosionFX) {
        explosionFX->SetActive(true);
        for (ParticleEffect* fx : explosionFX->GetComponentsInChildren<ParticleEffect>()) fx->Play();
    }
    Vector3 at = transform().position();
    bool player = gameObject().CompareTag("Player");
    bool bot = gameObject().CompareTag("AI");
    // A heavy car near a blown-up bot only feels a nudge; everything else is thrown.
    for (Collider* c : Physics::OverlapSphere(at, radius)) {
        // A car's colliders sit on its child objects; the body they belong to is the car.
        Rigidbody* rb = c->attachedRigidbody();
        if (!rb || &rb->gameObject() == &gameObject() || !rb->GetComponent<VehicleController>()) continue;
        if (rb->mass <= kHeavyMass || player) {
            rb->AddExplosionForce(rb->mass * power, at, radius, kUpwardsModifier);
        } else if (bot) {
            rb->AddExplosionForce(rb->mass * 1, at, radius, kUpwardsModifier);
        }
    }
}

}  // namespace crumple
