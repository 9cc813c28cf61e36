/*
 * Takes the camera over from its own component and moves it with a tween owned by the camera's
 * object, which is how Stop finds the flight again.
 */
#include "game/garage/tuning_camera_move.h"

#include "platform/tween.h"
#include "platform/vehicle.h"

namespace crumple {

ShowroomCamera* TuningCameraMove::GarageCamera() { return FindObjectOfType<ShowroomCamera>(); }

void TuningCameraMove::MoveTo(GameObject* anchor) {
    ShowroomCamera* camera = GarageCamera();
    if (!camera || !anchor) return;
    // Its own flight would pull it back to orbiting every frame.
    camera->setEnabled(false);
    // An earlier flight has to end first, or two tweens would write the same transform.
    Stop();
    Transform* t = &camera->transform();
    Vector3 fromPos = t->position();
    Quaternion fromRot = t->rotation();
    Ref<GameObject> to(anchor);
    Tweens::Value(0, 1, Seconds, [t, fromPos, fromRot, to](float s) {
        // The anchor is read afresh during the flight, so a moving one is followed and a destroyed
        // one is skipped.
        if (!to) return;
        t->SetPositionAndRotation(Vector3::Lerp(fromPos, to->transform().position(), s),
                                  Quaternion::Slerp(fromRot, to->transform().rotation(), s));
    }).SetEase(Ease::InOutSine).SetTarget(t->gameObject());
}

void TuningCameraMove::Stop() {
    if (ShowroomCamera* camera = GarageCamera()) Tweens::Kill(camera->gameObject());
}

}  // namespace crumple
