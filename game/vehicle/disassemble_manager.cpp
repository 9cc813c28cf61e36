/*
 * Applies whole-car operations to the part slots and holds the body material that paint and
 * scratches are written to. Awake makes that material copy and loads the masks; Start applies the
 * car's stats afterwards, when the copy is in place. Damage, sway and repair are loops that hand
 * over to each DisassemblePart, which keeps its own health and state, and the side stages are read
 * back from those states. Empty slots are skipped or count as 0.
 */
#include "game/vehicle/disassemble_manager.h"

#include "game/vehicle/car_body.h"
#include "game/vehicle/car_stats.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/disassemble_part.h"
#include "game/vehicle/material_preload.h"
#include "platform/vehicle.h"

namespace crumple {

// The list is built afresh on each call, so a slot filled or emptied later counts from the next
// call. Wheels are left out, which keeps them out of damage, sway and hiding.
std::vector<DisassemblePart*> DisassembleManager::DisassembleParts::BodyParts() const {
    std::vector<DisassemblePart*> out;
    for (const Ref<DisassemblePart>* p : {&frontBamper, &frontHood, &backBamper, &backHood, &rightDoor,
                                          &rightBackDoor, &leftDoor, &leftBackDoor}) {
        if (*p) out.push_back(p->get());
    }
    return out;
}

std::vector<DisassemblePart*> DisassembleManager::DisassembleParts::Wheels() const {
    std::vector<DisassemblePart*> out;
    for (const Ref<DisassemblePart>* p : {&FR_Wheel, &FL_Wheel, &RR_Wheel, &RL_Wheel}) {
        if (*p) out.push_back(p->get());
    }
    return out;
}

// Returns the address of the slot rather than the part, so a caller can also fill an empty one;
// the address is valid only as long as this struct lives.
Ref<DisassemblePart>* DisassembleManager::DisassembleParts::Slot(std::string_view name) {
    struct Named { std::string_view name; Ref<DisassemblePart>* slot; };
    const Named all[] = {{"backBamper", &backBamper}, {"frontBamper", &frontBamper}, {"frontHood", &frontHood},
                         {"backHood", &backHood}, {"rightDoor", &rightDoor}, {"leftDoor", &leftDoor},
                         {"leftBackDoor", &leftBackDoor}, {"rightBackDoor", &rightBackDoor},
                         {"FR_Wheel", &FR_Wheel}, {"FL_Wheel", &FL_Wheel}, {"RR_Wheel", &RR_Wheel},
                         {"RL_Wheel", &RL_Wheel}};
    for (const Named& n : all) {
        if (n.name == name) return n.slot;
    }
    return nullptr;
}

// The car gets its own copy of the shared body material, so paint and scratches are per car.
void DisassembleManager::Awake() {
    if (BodyProgDamageMaterial) {
        progDamageMaterials = std::make_shared<Material>(*BodyProgDamageMaterial);
        for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
            // Compared by pointer: only renderers holding this very material are redirected, and
            // other materials stay as they are.
            if (r->sharedMaterial == BodyProgDamageMaterial) r->sharedMaterial = progDamageMaterials;
        }
        // The paint of the car's stats goes to the copy from now on.
        if (auto* body = GetComponent<CarBody>(); body && body->bodyMaterial == BodyProgDamageMaterial) {
            body->bodyMaterial = progDamageMaterials;
        }
    }
    detailMasks = MaterialPreload::DetailMasks();
    // Needs both the material copy and the masks, so it comes last.
    ResetScratches();
}

void DisassembleManager::Start() {
    SwayOnStart = false;
    if (!chassis) chassis = &gameObject();
    carStats = GetComponent<CarStats>();
    if (carStats) carStats->SetStats();
}

void DisassembleManager::OnCollisionEnter(const Collision&) {
    // isCrashed is set before the listeners run and is not cleared here, so only the first
    // collision takes the controls away and starts the sway.
    if (!SwayOnFirstCrash || isCrashed) return;
    if (auto* c = GetComponent<VehicleController>()) c->canControl = false;
    isCrashed = true;
    DamageEvents::FirstCrash.Invoke();
    SwayInstant();
}

Rigidbody* DisassembleManager::CarRigidbody() const {
    // Falls back to this object, so it also works before Start has filled in chassis.
    GameObject* body = chassis ? chassis.get() : &gameObject();
    return body->GetComponentInParent<Rigidbody>();
}

void DisassembleManager::DamageAllParts(float dmg) {
    for (DisassemblePart* p : parts.BodyParts()) p->Disassemble(dmg);
}

void DisassembleManager::DisassembleEverything() {
    // Each call moves a part one step: an assembled part on its hinge starts to swing, a swinging
    // one comes off.
    for (DisassemblePart* p : parts.BodyParts()) p->Disassemble(DisassemblePart::State::disassembled);
}

void DisassembleManager::SwayInstant() {
    if (sway_) StopCoroutine(sway_);
    // Parts already swinging or off ignore this.
    for (DisassemblePart* p : parts.BodyParts()) p->Disassemble(DisassemblePart::State::sway);
}

Routine DisassembleManager::Sway() {
    co_await RealSeconds(kSwayDelay);
    SwayInstant();
}

void DisassembleManager::Repair() {
    ResetScratches();
    for (DisassemblePart* p : parts.BodyParts()) p->Repair();
    for (DisassemblePart* p : parts.Wheels()) p->Repair();
}

int DisassembleManager::GetPartStage(const DisassemblePart* part) { return part ? part->Stage() : 0; }

// Ranges from 0 to 4: a swinging bumper (1) and a hood that has come off (2) give 3.
int DisassembleManager::GetFrontStage() const {
    return GetPartStage(parts.frontBamper.get()) + GetPartStage(parts.frontHood.get());
}
int DisassembleManager::GetBackStage() const {
    return GetPartStage(parts.backBamper.get()) + GetPartStage(parts.backHood.get());
}
int DisassembleManager::GetLeftStage() const {
    return GetPartStage(parts.leftDoor.get()) + GetPartStage(parts.leftBackDoor.get());
}
int DisassembleManager::GetRightStage() const {
    return GetPartStage(parts.rightDoor.get()) + GetPartStage(parts.rightBackDoor.get());
}

// Steps 0..3 use masks 0, 3, 6 and 9 of the ordered set.
void DisassembleManager::SetScratches(int step) {
    scratchStep_ = step;
    // Step 2 gives index 6, which needs at least seven masks; with fewer, the old mask stays on
    // while scratchStep_ still reports 2.
    std::size_t index = static_cast<std::size_t>(step) * 3;
    if (progDamageMaterials && index < detailMasks.size()) progDamageMaterials->SetTexture("_DetailMask", detailMasks[index]);
}
void DisassembleManager::ResetScratches() { SetScratches(0); }
void DisassembleManager::SetScratchesStep1() { SetScratches(1); }
void DisassembleManager::SetScratchesStep2() { SetScratches(2); }
void DisassembleManager::SetScratchesStep3() { SetScratches(3); }

void DisassembleManager::ShowDisassembleParts(bool show) {
    // Changes visibility only, not the part's state; showing also brings back a part that was
    // hidden after it fell off.
    for (DisassemblePart* p : parts.BodyParts()) p->gameObject().SetActive(show);
}

void DisassembleManager::ChangePaintColor(Color color) {
    if (progDamageMaterials) progDamageMaterials->color = color;
}

}  // namespace crumple
