/*
 * Keeps the game-wide list of enabled vehicles, the player's active one and the player's input.
 * Every access goes through State(), which first replaces state left over from before an engine
 * reset.
 */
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
    std::vector<Ref<VehicleController>> enabled;  // in the order they were enabled
};

RegistryState gState;
std::weak_ptr<int> gHooked;

// Starts over after Engine::Reset, which clears the frame hooks holding the token.
RegistryState& State() {
    // Once this block ends, the late hook holds the only strong reference, so the token expires
    // exactly when that hook is dropped.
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

void VehicleRegistry::Enabled(VehicleController& vehicle) {
    // Removing first keeps a vehicle from being listed twice; one enabled again moves to the end.
    Disabled(vehicle);
    State().enabled.emplace_back(&vehicle);
}

void VehicleRegistry::Disabled(VehicleController& vehicle) {
    // Entries whose vehicle is gone are swept out here too.
    std::erase_if(State().enabled, [&](const Ref<VehicleController>& v) { return !v || v.get() == &vehicle; });
}

std::vector<VehicleController*> VehicleRegistry::Vehicles() {
    std::vector<VehicleController*> out;
    for (const Ref<VehicleController>& v : State().enabled) {
        // Entries stay listed until swept, so dead or inactive ones are skipped.
        if (v && v->isActiveAndEnabled()) out.push_back(v.get());
    }
    return out;
}

}  // namespace crumple
