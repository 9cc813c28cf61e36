#pragma once
// The look of a barrel going off: a fireball with sparks, then smoke. On its first activation
// it puts the particle effects on its object; the barrel plays them as it explodes.
#include "platform/engine.h"

namespace crumple {

class BarrelBlast : public Component {
public:
    void Awake() override;
};

}  // namespace crumple
