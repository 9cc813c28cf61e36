#pragma once
// A closed roller door: a curtain of ribbed steel slats in guide rails with its drum box
// above, made on waking standing on the object's position (the middle of its foot), facing
// along the object's forward axis.
#include "platform/engine.h"

namespace crumple {

class RollerDoor : public Component {
public:
    static void Describe(ComponentClass<RollerDoor>& c);
    float width = 5;
    float height = 4;
    float slat = 0.18f;  // height of one slat
    Color color{0.62f, 0.64f, 0.66f, 1};
    Color frameColor{0.9f, 0.68f, 0.1f, 1};  // the rails and the drum box

    void Awake() override;
};

}  // namespace crumple
