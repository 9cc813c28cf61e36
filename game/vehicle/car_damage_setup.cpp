#include "game/vehicle/car_damage_setup.h"

#include <algorithm>
#include <cmath>

#include "game/vehicle/body_damage.h"
#include "game/vehicle/car_explosion.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/crash_window.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/disassemble_part.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

GameObject* Effect(const char* name, GameObject& car, Vector3 at, ParticleKind kind) {
    GameObject* go = GameObject::Create(name, &car.transform());
    go->transform().localPosition = at;
    go->AddComponent<ParticleEffect>(kind);
    go->SetActive(false);
    return go;
}

// Scales an impact's speed into damage. At 12 a wall hit at 50 km/h costs about 12 hit points
// (a third of a starting car's) and cracks the screen, one at 30 km/h about 4, and a bump below
// 5 km/h nothing at all; a single hit never takes more than a third.
constexpr float kImpactMultiplier = 12;

void AddDents(GameObject& car, const CarBody& body, CarDamageSize size) {
    auto* dents = car.AddComponent<BodyDamage>();
    dents->meshes = body.meshes;
    dents->colliders = body.colliders;
    // The lamps move and twist with the dents around them.
    dents->nodes = body.lights;
    dents->multiplier = kImpactMultiplier;
    // R is the reset key; dents go only with a repair that is paid for (or a health kit).
    dents->enableRepairKey = false;
    dents->damageRadius = std::clamp(0.24f * size.length, 0.9f, 1.4f);
    dents->maxDisplacement = std::clamp(0.09f * size.length, 0.3f, 0.55f);
    dents->nodeDamageRadius = 0.5f * dents->damageRadius;
}

void AddParts(GameObject& car, const CarBody& body) {
    auto* manager = car.AddComponent<DisassembleManager>();
    manager->BodyProgDamageMaterial = body.bodyMaterial;
    for (const CarBodyPart& spec : body.parts) {
        Ref<DisassemblePart>* slot = manager->parts.Slot(spec.slot);
        if (!spec.object || !slot) continue;
        auto* part = spec.object->AddComponent<DisassemblePart>();
        part->useJoint = spec.useJoint;
        part->Anchor = spec.Anchor;
        part->Axis = spec.Axis;
        part->MinLimit = spec.MinLimit;
        part->MaxLimit = spec.MaxLimit;
        part->useColliderOnSway = spec.useColliderOnSway;
        part->connectedLights = spec.connectedLights;
        for (const Ref<GameObject>& pane : spec.connectedWindows) {
            if (pane) part->connectedWindows.push_back(pane->GetComponent<CrashWindow>());
        }
        *slot = part;
    }
}

void AddWheelParts(GameObject& car, DisassembleManager& manager) {
    for (VehicleWheel* wheel : car.GetComponentsInChildren<VehicleWheel>(true)) {
        bool front = wheel->axle == Axle::Front, right = wheel->transform().localPosition.x > 0;
        Ref<DisassemblePart>& slot = front ? (right ? manager.parts.FR_Wheel : manager.parts.FL_Wheel)
                                           : (right ? manager.parts.RR_Wheel : manager.parts.RL_Wheel);
        auto* part = wheel->gameObject().AddComponent<DisassemblePart>();
        part->_isWheel = true;
        part->useJoint = false;
        slot = part;
    }
}

}  // namespace

void AddCarDamage(GameObject& car, CarBody& body, CarDamageSize size) {
    for (const Ref<GameObject>& pane : body.windows) {
        if (pane && !pane->GetComponent<CrashWindow>()) pane->AddComponent<CrashWindow>();
    }
    AddDents(car, body, size);
    AddParts(car, body);
    AddWheelParts(car, *car.GetComponent<DisassembleManager>());
    float front = 0.3f * size.length, top = 0.75f * size.height;
    auto* health = car.AddComponent<CarHealth>();
    health->DeadSmoke = Effect("DeadSmoke", car, {0, top, front}, ParticleKind::Smoke);
    health->DeadFire = Effect("DeadFire", car, {0, top, front}, ParticleKind::Fire);
    car.AddComponent<CarExplosion>()->explosionFX = Effect("ExplosionFX", car, {0, 0.5f * size.height, 0}, ParticleKind::Explosion);
}

}  // namespace crumple
