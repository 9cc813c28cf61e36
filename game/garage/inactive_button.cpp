/*
 * Switches a button off while a test drive is running and on again otherwise, together with a
 * warning object. Awake fetches the button and leaves it usable. OnEnable then picks the state
 * from the session, unless CheckOnEnable is off and the choice is left to callers of BlockButton
 * and UnlockButton.
 */
#include "game/garage/inactive_button.h"

#include "game/progression/session_data.h"
#include "platform/engine/component_class.h"

namespace crumple {

void InactiveButtonTilTestDrive::Awake() {
    _button = GetComponent<Button>();
    UnlockButton();
}

void InactiveButtonTilTestDrive::OnEnable() {
    if (!CheckOnEnable) return;
    // A missing session counts as no test drive, so the button stays usable.
    if (SessionData::Instance && SessionData::Instance->IsTestDrive) {
        BlockButton();
    } else {
        UnlockButton();
    }
}

void InactiveButtonTilTestDrive::BlockButton() {
    if (TestDriveWarning) TestDriveWarning->SetActive(true);
    if (_button) _button->interactable = false;
}

void InactiveButtonTilTestDrive::UnlockButton() {
    if (TestDriveWarning) TestDriveWarning->SetActive(false);
    if (_button) _button->interactable = true;
}

void InactiveButtonTilTestDrive::Describe(ComponentClass<InactiveButtonTilTestDrive>& c) {
    c.Field("CheckOnEnable", &InactiveButtonTilTestDrive::CheckOnEnable)
        .Field("TestDriveWarning", &InactiveButtonTilTestDrive::TestDriveWarning)
        .Operation("BlockButton", &InactiveButtonTilTestDrive::BlockButton)
        .Operation("UnlockButton", &InactiveButtonTilTestDrive::UnlockButton);
}

}  // namespace crumple
