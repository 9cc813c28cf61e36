#pragma once
// The looks of a car's pieces. The body paint is the car's own material (painted per car);
// glass, tyres, lamps, trim and the driver's clothes are shared by every car.
#include <memory>

#include "platform/render/material.h"

namespace crumple {

struct CarMaterials {
    std::shared_ptr<Material> body;  // own to this car
    std::shared_ptr<Material> glass, tyre, trim, headLamp, tailLamp, skin, cloth;

    // A new body material in the given colour and the shared rest.
    static CarMaterials ForCar(Color paint);
};

}  // namespace crumple
