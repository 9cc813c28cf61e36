#pragma once
// The test track's readout: the player's speed in whole km/h, and the engine tone that
// follows it.
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/vehicle.h"

namespace crumple {

class TestTrackHud : public Component {
public:
    Ref<Text> speedText;
    Ref<VehicleController> car;

    void Update() override;
    void OnDisable() override;
};

}  // namespace crumple
