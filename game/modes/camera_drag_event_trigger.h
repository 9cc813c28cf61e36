#pragma once
// A screen area that turns the chase camera: when it first becomes active it connects the
// drag events of its object's pointer listener (made when there is none) to the follow
// camera's drag handlers, after whatever the listener already did with them.
#include "platform/engine.h"

namespace crumple {

class FollowCamera;

class CameraDragEventTrigger : public Component {
public:
    static void Describe(ComponentClass<CameraDragEventTrigger>& c);
    Ref<FollowCamera> camera;  // the scene's follow camera when not set

    void Start() override;
};

}  // namespace crumple
