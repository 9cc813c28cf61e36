/*
 * Connects a button to the car reset in CarContainer, which holds the rule for when a reset is
 * granted. Update copies that rule's answer to the button each frame.
 */
#include "game/vehicle/reset_car_button.h"

#include "game/vehicle/car_container.h"
#include "platform/engine/component_class.h"

namespace crumple {

void ResetCarButton::Awake() {
    if (!button) button = GetComponent<Button>();
    if (button) button->AddListener([this] { ResetCar(); });
}

void ResetCarButton::Update() {
    // Without a player controller the button keeps its last state.
    if (!button || !CarContainer::PlayerController()) return;
    button->interactable = CarContainer::CanResetCar();
}

void ResetCarButton::ResetCar() { CarContainer::ResetCar(); }

void ResetCarButton::Describe(ComponentClass<ResetCarButton>& c) {
    c.Field("button", &ResetCarButton::button).Operation("ResetCar", &ResetCarButton::ResetCar);
}

}  // namespace crumple
