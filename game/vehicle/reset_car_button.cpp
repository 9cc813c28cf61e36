#include "game/vehicle/reset_car_button.h"

#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "platform/engine/component_class.h"

namespace crumple {
void ResetCarButton::Awake() {
    if (!button) button = GetComponent<Button>();
    if (button) button->AddListener([this] { ResetCar(); });
}

// A trial's checkpoint return takes over here once trials run on the maps.
void ResetCarButton::Update() {
    VehicleController* car = CarContainer::PlayerController();
    if (!car || !button) return;
    bool trialStarting = SessionData::Instance && SessionData::Instance->StartMission;
    button->interactable = !car->resetOnCooldown() && !car->isAirborne() && !trialStarting;
}

void ResetCarButton::ResetCar() {
    if (VehicleController* car = CarContainer::PlayerController()) {
        car->ResetVehicle();
    }
}

void ResetCarButton::Describe(ComponentClass<ResetCarButton>& c) {
    c.Field("button", &ResetCarButton::button).Operation("ResetCar", &ResetCarButton::ResetCar);
}

}  // namespace crumple
