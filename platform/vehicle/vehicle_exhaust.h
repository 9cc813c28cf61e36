#pragma once
// A car's exhaust pipe: it spits flames while the car's nitro burns, and while previewFlames
// is on (the garage shows what nitro does). The flames leave along the object's up axis, so
// the object is turned to point its up out of the pipe.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace crumple {

class ParticleEffect;
class VehicleController;

class VehicleExhaust : public Component {
public:
    bool previewFlames = false;

    bool flaming() const;

    void Awake() override;
    void Update() override;

private:
    Ref<ParticleEffect> flames_;
    Ref<VehicleController> car_;
};

}  // namespace crumple
