#pragma once
// The speed readout of the player's car: whole km/h with at least three digits ("007").
#include <string>
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/vehicle.h"

namespace crumple {

class Speedometer : public Component {
public:
    static void Describe(ComponentClass<Speedometer>& c);
    Ref<Text> speedText;
    Ref<VehicleController> controllerV3;

    static std::string Format(float speedKmh);

    void FixedUpdate() override;
};

}  // namespace crumple
