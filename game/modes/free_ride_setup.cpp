#include "game/modes/free_ride_setup.h"

#include "game/modes/mission_canvas.h"
#include "game/modes/score_canvas.h"
#include "game/modes/score_counter.h"
#include "game/modes/start_derby_panel.h"
#include "game/modes/start_freemode_panel.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "platform/vehicle.h"

namespace crumple {

void FreeRideSetup::Start() {
    CarContainer* container = CarContainer::Instance;
    if (container && container->currCar) {
        GameObject& car = *container->currCar;
        if (container->AddScoreCounter && !car.GetComponent<ScoreCounter>()) car.AddComponent<ScoreCounter>();
        container->SetTPSCam();
    }
    // With a start panel on the map the engine waits for the player to set off.
    VehicleController* car = VehicleRegistry::ActivePlayerVehicle();
    if (car && !StartFreemodePanel::Instance && !StartDerbyPanel::Instance) car->StartEngine();
    MissionCanvas::UpdateTimerText(0);
}

CarHealth* FreeRideSetup::PlayerCarHealth() {
    CarContainer* container = CarContainer::Instance;
    GameObject* car = container ? container->currCar.get() : nullptr;
    // Looked up again only when the car changes or its health is gone or going.
    if (car != healthCar_.get() || !health_ || health_->isDestroying()) {
        healthCar_ = car;
        health_ = car ? car->GetComponent<CarHealth>() : nullptr;
    }
    return health_.get();
}

void FreeRideSetup::WatchForWreck() {
    if (wrecked_) return;
    CarHealth* health = PlayerCarHealth();
    if (!health || !health->IsCarWrecked()) return;
    wrecked_ = true;
    ScoreCanvas::HideScore();
    MissionCanvas::HideGameOverThings();
}

void FreeRideSetup::Update() { WatchForWreck(); }

}  // namespace crumple
