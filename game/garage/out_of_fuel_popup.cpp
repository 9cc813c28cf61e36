/*
 * Offers a fuel refill for a rewarded ad. Refill checks for a connection first and shows the
 * no-internet popup if there is none. Once the ad has paid out, CompleteMethod sets the fuel,
 * updates the top bar and closes through CloseButtonClick, the same way out as the close button.
 */
#include "game/garage/out_of_fuel_popup.h"

#include "game/garage/garage_canvas.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "platform/engine/component_class.h"

namespace crumple {

void OutOfFuelPopup::ShowOutOfFuelPopup() { gameObject().SetActive(true); }
void OutOfFuelPopup::CloseOutOfFuelPopup() { gameObject().SetActive(false); }

// In the garage its back leads where the popup was opened from.
void OutOfFuelPopup::CloseButtonClick() {
    // Hiding the object alone would not step the garage back from this window, so the canvas
    // handles the close when its current window is this popup.
    if (GarageCanvas::Instance && GarageCanvas::Instance->MenuState == GarageCanvas::OpenedWindow::outoffuelpopup) {
        GarageCanvas::Instance->BackButtonClick();
    } else {
        CloseOutOfFuelPopup();
    }
}

void OutOfFuelPopup::Refill() {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The popup may be gone before the ad ends, so the callback tests the Ref before using it.
    Ref<OutOfFuelPopup> self(this);
    AdController::ShowRewarded(RefillPlacement, [self] {
        if (self) self->CompleteMethod();
    });
}

void OutOfFuelPopup::CompleteMethod() {
    // The new amount does not depend on the fuel left, so an empty and a half-full tank get the
    // same value.
    GameData::setFuel(GameConstants::FreeFuelReward + 10);
    TopBar::UpdateTopBar();
    CloseButtonClick();
}

void OutOfFuelPopup::Describe(ComponentClass<OutOfFuelPopup>& c) {
    c.Operation("ShowOutOfFuelPopup", &OutOfFuelPopup::ShowOutOfFuelPopup)
        .Operation("CloseOutOfFuelPopup", &OutOfFuelPopup::CloseOutOfFuelPopup)
        .Operation("CloseButtonClick", &OutOfFuelPopup::CloseButtonClick)
        .Operation("Refill", &OutOfFuelPopup::Refill);
}

}  // namespace crumple
