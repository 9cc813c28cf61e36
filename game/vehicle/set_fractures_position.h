#pragma once
// Places the container of a pre-broken prop's pieces where this object sits, when the
// scene starts, so the pieces appear where the whole prop stood.
#include "platform/engine.h"

namespace crumple {

class SetFracturesPosition : public Component {
public:
    Ref<GameObject> fractures;  // the generated pieces' container

    void Start() override;
};

}  // namespace crumple
