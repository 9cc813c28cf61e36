/*
 * Switches off whichever object BodyObject gives for the entering collider.
 */
#include "game/modes/trigger_disabler.h"

#include "game/modes/contact_tags.h"

namespace crumple {

void TriggerDisabler::OnTriggerEnter(Collider& other) { BodyObject(other).SetActive(false); }

}  // namespace crumple
