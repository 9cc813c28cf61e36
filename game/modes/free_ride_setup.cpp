#include "game/modes/free_ride_setup.h"

#include "game/modes/mission_canvas.h"
#include "game/modes/score_canvas.h"
#include "game/modes/score_counter.h"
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
    if (VehicleController* car = VehicleRegistry::ActivePlayerVehicle()) car->StartEngine();
    MissionCanvas::UpdateTimerText(0);
}

void FreeRideSetup::WatchForWreck() {
    CarContainer* container = CarContainer::Instance;
    CarHealth* health = container && container->currCar ? container->currCar->GetComponent<CarHealth>() : nullptr;
    if (wrecked_ || !health || !health->IsCarWrecked()) return;
    wrecked_ = true;
    ScoreCanvas::HideScore();
    MissionCanvas::HideGameOverThings();
}

void FreeRideSetup::Update() { WatchForWreck(); }

}  // namespace crumple
