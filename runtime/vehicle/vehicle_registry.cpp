#include "platform/vehicle/vehicle_registry.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/vehicle/vehicle_controller.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

struct RegistryState {
    Ref<VehicleController> active;
    bool autoRegister = true;
    VehicleInput playerInput;
};

RegistryState gState;
std::weak_ptr<int> gHooked;

// Starts over after Engine::Reset, which clears the frame hooks holding the token.
RegistryState& State() {
    if (gHooked.expired()) {
        gState = {};
        auto token = std::make_shared<int>(0);
        gHooked = token;
        Engine::hooks().late.push_back([token](float) {});
    }
    return gState;
}

}  // namespace

VehicleController* VehicleRegistry::ActivePlayerVehicle() { return State().active.get(); }

void VehicleRegistry::SetActivePlayerVehicle(VehicleController* vehicle) { State().active = vehicle; }

bool VehicleRegistry::autoRegisterPlayerVehicles() { return State().autoRegister; }

void VehicleRegistry::setAutoRegisterPlayerVehicles(bool on) { State().autoRegister = on; }

VehicleInput& VehicleRegistry::PlayerInput() { return State().playerInput; }

std::vector<VehicleController*> VehicleRegistry::Vehicles() { return FindObjectsOfType<VehicleController>(); }

}  // namespace crumple
