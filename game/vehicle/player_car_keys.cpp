/*
 * Polls the driving input each frame for the active player vehicle and passes that vehicle's state
 * to the engine tone. While there is no such vehicle, the keys are ignored too.
 */
#include "game/vehicle/player_car_keys.h"

#include "game/vehicle/car_container.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/input.h"
#include "platform/vehicle.h"

namespace crumple {

void PlayerCarKeys::Update() {
    VehicleController* car = VehicleRegistry::ActivePlayerVehicle();
    if (!car) return;
    Audio::SetEngineTone(car->engineRunning(), car->speed(), DriveInput::Current().throttle);
    if (DriveInput::ResetPressed()) CarContainer::ResetCar();
    if (DriveInput::CameraPressed() && camera) camera->ToggleFirstPerson();
}

// Update no longer runs once disabled, so the last tone set would otherwise be left standing.
void PlayerCarKeys::OnDisable() { Audio::SetEngineTone(false, 0, 0); }

void PlayerCarKeys::Describe(ComponentClass<PlayerCarKeys>& c) {
    c.Field("camera", &PlayerCarKeys::camera);
}

}  // namespace crumple
