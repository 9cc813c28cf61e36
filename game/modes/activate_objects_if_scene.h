#pragma once
// Dressing that belongs to one map only: SceneObjects is active exactly when the session's
// map is SceneName.
#include <string>

#include "platform/engine.h"

namespace crumple {

class ActivateObjectsIfScene : public Component {
public:
    static void Describe(ComponentClass<ActivateObjectsIfScene>& c);
    std::string SceneName;
    Ref<GameObject> SceneObjects;

    void Awake() override;
};

}  // namespace crumple
