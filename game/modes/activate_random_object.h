#pragma once
// Variety on a map: when it first becomes active it activates one of its objects, picked
// uniformly at random. The others are left as the scene has them.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class ActivateRandomObject : public Component {
public:
    static void Describe(ComponentClass<ActivateRandomObject>& c);
    std::vector<Ref<GameObject>> objects;

    void Start() override;
};

}  // namespace crumple
