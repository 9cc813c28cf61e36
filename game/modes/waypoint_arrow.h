#pragma once
// The arrow in front of the chase camera that points at a trial's next checkpoint. The running
// trial turns it each frame; it starts hidden.
#include "platform/engine.h"

namespace crumple {

class WaypointArrow : public Component {
public:
    static void Describe(ComponentClass<WaypointArrow>& c);
    static inline WaypointArrow* Instance = nullptr;

    Ref<GameObject> arrow;   // the visible arrow
    Ref<GameObject> Target;  // what it points at (the trial's next checkpoint)

    void Face(Vector3 point);
    void ShowArrow();
    void HideArrow();

    void Awake() override;
};

}  // namespace crumple
