#pragma once
// The ordered markers of one trial: every descendant of this object, depth first, except the
// trial's trigger volumes (spawned, or placed by the scene under a marker) and what they hold.
// Index 0 is the start, the last index the finish.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class CheckPointsContainer : public Component {
public:
    std::vector<Ref<GameObject>> checkpoints;

    // Fills the list once; the trial's controller calls it as it is created.
    void Collect();
    int Count() const { return static_cast<int>(checkpoints.size()); }
    Transform* At(int index) const;

    // A start point or checkpoint volume: the object with the trigger, or a template's root
    // whose child holds it.
    static bool IsTriggerVolume(const GameObject& go);
};

}  // namespace crumple
