/*
 * Links the player's car to a trial and shows or hides its preview as the car crosses the start
 * volume. Each enable switches the volume off and starts Arm, which later switches it on and finds
 * the controller; until then both trigger handlers return early.
 */
#include "game/modes/mission_start_trigger.h"

#include "game/modes/contact_tags.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/mission_controller.h"
#include "platform/vehicle.h"

namespace crumple {

void MissionStartTrigger::OnEnable() {
    if (auto* volume = GetComponent<Collider>()) volume->setEnabled(false);
    armed_ = false;
    StartCoroutine(Arm());
}

Routine MissionStartTrigger::Arm() {
    co_await RealSeconds{ArmDelay};
    if (auto* volume = GetComponent<Collider>()) {
        // Made a trigger before it is enabled, so it is never a solid obstacle to a car.
        volume->isTrigger = true;
        volume->setEnabled(true);
    }
    // Looked up here: a spawned template wakes before it is put under its checkpoint.
    controller = gameObject().GetComponentInParent<MissionController>();
    armed_ = true;
}

void MissionStartTrigger::OnTriggerEnter(Collider& other) {
    if (!armed_ || !controller || other.isTrigger || !IsTagged(other, "Player")) return;
    // The car is stored before the preview opens, so the controller passed on already knows it.
    if (auto* car = BodyObject(other).GetComponentInParent<VehicleController>()) controller->car = car;
    MissionCanvas::ShowPreviewMissionPanel(*controller);
}

void MissionStartTrigger::OnTriggerExit(Collider& other) {
    if (!armed_ || !controller || other.isTrigger || !IsTagged(other, "Player")) return;
    // A running race keeps its car when it leaves the start; otherwise the link is dropped. The
    // preview is hidden either way.
    if (!controller->MissionInProgress()) controller->car = nullptr;
    MissionCanvas::HidePreviewMissionPanel();
}

}  // namespace crumple
