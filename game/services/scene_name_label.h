#pragma once
// Shows the name of the scene it is in on its object's Text (the arenas still to be built
// share one scene file that says which map was loaded).
#include "platform/engine.h"

namespace crumple {

class SceneNameLabel : public Component {
public:
    void Awake() override;
};

}  // namespace crumple
