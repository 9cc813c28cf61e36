#include "game/modes/checkpoint_trigger.h"

#include "game/modes/contact_tags.h"
#include "game/modes/mission_controller.h"
#include "platform/audio.h"

namespace crumple {

void CheckPointTrigger::Awake() {
    if (auto* volume = GetComponent<Collider>()) volume->isTrigger = true;
}

void CheckPointTrigger::OnTriggerEnter(Collider& other) {
    // Several colliders of one car may enter in one step, and the car may come back before
    // the template is gone at the end of the frame. Only the car's body counts, not a sensor
    // volume it carries.
    if (isTriggered || other.isTrigger || !IsTagged(other, "Player")) return;
    isTriggered = true;
    // Looked up here: a spawned template wakes before it is put under its checkpoint.
    if (!controller) controller = gameObject().GetComponentInParent<MissionController>();
    if (controller) controller->PlayerEnteredCheckPoint();
    Audio::PlayUISound("coin_pickup", 0.04f);
    Transform* spawned = transform().parent();
    Destroy(spawned ? &spawned->gameObject() : &gameObject());
}

}  // namespace crumple
