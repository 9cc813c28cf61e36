/*
 * Lists the markers below this object, each parent before its children, so the order in the
 * scene's tree is the order of the route. Until Collect has run, the count is zero and At gives
 * null.
 */
#include "game/modes/checkpoints_container.h"

#include "game/modes/checkpoint_trigger.h"
#include "game/modes/mission_start_trigger.h"

namespace crumple {
namespace {

void CollectMarkers(Transform& parent, std::vector<Ref<GameObject>>& out) {
    for (Transform* child : parent.children()) {
        // This skips the whole branch, so the parts of a trigger volume do not become markers
        // either.
        if (CheckPointsContainer::IsTriggerVolume(child->gameObject())) continue;
        out.emplace_back(&child->gameObject());
        CollectMarkers(*child, out);
    }
}

}  // namespace

bool CheckPointsContainer::IsTriggerVolume(const GameObject& go) {
    if (go.GetComponent<MissionStartTrigger>() || go.GetComponent<CheckPointTrigger>()) return true;
    // Looks just one level down, so a marker holding a template's root, with the trigger two
    // levels below, still counts as a marker.
    for (Transform* child : go.transform().children()) {
        if (child->gameObject().GetComponent<CheckPointTrigger>()) return true;
    }
    return false;
}

void CheckPointsContainer::Collect() {
    checkpoints.clear();
    CollectMarkers(transform(), checkpoints);
}

Transform* CheckPointsContainer::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    GameObject* marker = checkpoints[static_cast<std::size_t>(index)].get();
    return marker ? &marker->transform() : nullptr;
}

}  // namespace crumple
