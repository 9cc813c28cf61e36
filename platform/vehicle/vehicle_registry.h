#pragma once
// The vehicles of the loaded scenes and the one the player drives. A car becomes the
// active player vehicle when it starts, unless automatic registration is off (online
// sessions turn it off, so that other members' cars never take that role) or the car is
// tagged "AI". Cleared by Engine::Reset.
#include <vector>

#include "platform/vehicle/vehicle_input.h"

namespace crumple {

class VehicleController;

class VehicleRegistry {
public:
    static VehicleController* ActivePlayerVehicle();
    static void SetActivePlayerVehicle(VehicleController* vehicle);
    static bool autoRegisterPlayerVehicles();
    static void setAutoRegisterPlayerVehicles(bool on);
    // What the input layer writes for the player each frame.
    static VehicleInput& PlayerInput();
    // The enabled vehicles, kept as they are enabled and disabled, so that asking costs no
    // search of the scenes (the AI drivers look for their targets here every step).
    static std::vector<VehicleController*> Vehicles();
    // Called by VehicleController as it is enabled and disabled.
    static void Enabled(VehicleController& vehicle);
    static void Disabled(VehicleController& vehicle);
};

}  // namespace crumple
