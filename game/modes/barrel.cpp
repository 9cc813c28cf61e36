/*
 * Turns a car's touch into a single explosion that damages and throws the cars around it.
 * Detonation, reached by a collision or as a named operation, strips the barrel of its body,
 * colliders and model, starts the effect and then calls Blast. The object itself stays active
 * meanwhile, because it runs the coroutine that finally destroys it.
 */
#include "game/modes/barrel.h"

#include "game/modes/derby_events.h"
#include "game/progression/game_constants.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_health.h"
#include "platform/engine/component_class.h"
#include "platform/render.h"

namespace crumple {

void ExplodeBarrel::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    if (other && (other->CompareTag("Player") || other->CompareTag("AI"))) Detonation();
}

void ExplodeBarrel::Detonation() {
    if (detonated_) return;
    // Set before any of the work, so further contacts or calls return at once.
    detonated_ = true;
    Vector3 at = transform().position();
    // Without body and colliders the spent barrel no longer stands in the way of cars while the
    // effect plays.
    if (auto* body = GetComponent<Rigidbody>()) Destroy(body);
    for (Collider* own : gameObject().GetComponents<Collider>()) Destroy(own);
    if (Barrel) Barrel->SetActive(false);
    if (ExplosionEffect) {
        ExplosionEffect->SetActive(true);
        for (ParticleEffect* fx : ExplosionEffect->GetComponentsInChildren<ParticleEffect>()) fx->Play();
    }
    Blast(at);
    StartCoroutine(Remove());
}

void ExplodeBarrel::Blast(Vector3 at) {
    bool online = SessionData::Online();
    for (Collider* hit : Physics::OverlapSphere(at, radius)) {
        GameObject& object = hit->gameObject();
        // Sensors (trigger spheres and volumes a car carries) are neither hurt nor pushed.
        if (hit->isTrigger || &object == &gameObject()) continue;
        if (auto* health = object.GetComponentInParent<CarHealth>()) health->DamageCar(GameConstants::BarrelExplosionDamage);
        auto* body = object.GetComponentInParent<Rigidbody>();
        if (!body) continue;
        // Once per collider: a car with several colliders in range is pushed several times.
        if (body->gameObject().CompareTag("Player")) {
            // Multiplying by mass gives light and heavy cars the same throw: 1200 kg makes 600000
            // here, against 60000 for a bot of that mass.
            body->AddExplosionForce(body->mass * power, at, radius, kUpwardsModifier);
            // Both derby events depend on the player's car being caught in the blast, not on who
            // set it off.
            if (!online) {
                DerbyEvents::SendBlowUpOnBarrel.Invoke();
                DerbyEvents::SendDerbyWinNoBarrels.Invoke(true, false);
            }
        } else if (body->gameObject().CompareTag("AI")) {
            body->AddExplosionForce(body->mass * kBotPower, at, radius, kUpwardsModifier);
        }
    }
}

Routine ExplodeBarrel::Remove() {
    // Waits in real time, so a slowed game clock does not stretch the delay.
    co_await RealSeconds(kRemoveDelay);
    Destroy(&gameObject());
}

void ExplodeBarrel::Describe(ComponentClass<ExplodeBarrel>& c) {
    c.Field("Barrel", &ExplodeBarrel::Barrel)
        .Field("ExplosionEffect", &ExplodeBarrel::ExplosionEffect)
        .Operation("Detonation", &ExplodeBarrel::Detonation);
}

}  // namespace crumple
