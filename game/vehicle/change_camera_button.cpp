/*
 * Runs FollowCamera's view toggle from a click on the Button of the same object, or from the
 * operation that Describe registers by name.
 */
#include "game/vehicle/change_camera_button.h"

#include "platform/engine/component_class.h"
#include "platform/ui.h"

namespace crumple {

void ChangeCameraButton::Start() {
    _cameraController = FindObjectOfType<FollowCamera>();
    if (auto* button = GetComponent<Button>()) button->AddListener([this] { ChangeCameraMode(); });
}

void ChangeCameraButton::ChangeCameraMode() {
    // Looked up again in case Start found no camera; without one the click does nothing.
    if (!_cameraController) _cameraController = FindObjectOfType<FollowCamera>();
    if (_cameraController) _cameraController->ToggleFirstPerson();
}

void ChangeCameraButton::Describe(ComponentClass<ChangeCameraButton>& c) {
    c.Operation("ChangeCameraMode", &ChangeCameraButton::ChangeCameraMode);
}

}  // namespace crumple
