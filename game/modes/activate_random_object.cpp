/*
 * Activates one randomly picked object from a list, once, in Start.
 */
#include "game/modes/activate_random_object.h"

#include "platform/engine/component_class.h"
#include "platform/random.h"

namespace crumple {

void ActivateRandomObject::Start() {
    // An empty list has no valid index to pick. An unset entry can be picked, and then nothing is
    // activated.
    if (objects.empty()) return;
    Ref<GameObject>& chosen = objects[static_cast<std::size_t>(Random::Range(0, static_cast<int>(objects.size())))];
    if (chosen) chosen->SetActive(true);
}

void ActivateRandomObject::Describe(ComponentClass<ActivateRandomObject>& c) {
    c.Field("objects", &ActivateRandomObject::objects);
}

}  // namespace crumple
