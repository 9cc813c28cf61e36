#pragma once
// The chase camera. It moves its own object (which carries, or has below it, the Camera)
// after everything else has updated, in one of four modes:
// - ThirdPerson: behind and above the target, easing after it, pulled in front of walls;
// - FirstPerson: at a point on the target, looking where it looks;
// - LookAt: keeps its distance from a subject (a wreck, say) and looks at it;
// - Orbit: turned round the target by dragging (photo mode).
// A shake adds a fading jitter on top of any mode.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class Camera;
class GameObject;

class FollowCamera : public Component {
public:
    static void Describe(ComponentClass<FollowCamera>& c);  // the fields scene files set
    enum class Mode { ThirdPerson, FirstPerson, LookAt, Orbit };

    Ref<GameObject> target;

    // Third person.
    float distance = 6;
    float height = 2.2f;
    float viewHeightRatio = 0.4f;  // share of the height at which it looks at the target
    float followDamping = 6;       // how quickly it catches up, per second
    bool cameraCollisions = true;
    float thirdPersonMinFov = 60;  // field of view at rest; it widens with speed
    float speedFovGain = 0.1f;     // degrees per km/h

    // First person: where on the target, in its local frame.
    Vector3 firstPersonOffset{0, 1.1f, 0.3f};

    // Orbit.
    float orbitSpeed = 0.3f;  // degrees per pixel dragged
    float orbitYaw = 0, orbitPitch = 15;

    // Degrees about the view axis, on top of every mode (photo mode tilts the picture).
    float roll = 0;

    // Look-at: while blocked, LookAt is refused.
    bool blockLookAt = false;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode);
    void ToggleFirstPerson();  // first person <-> third person
    void SetSmoothFollow(float maxDistance, float followHeight, float ratio, bool collisions);
    // Looks at the subject until StopLookAt, which returns to the mode before.
    bool LookAt(GameObject* subject);
    void StopLookAt();
    GameObject* lookAtSubject() const { return subject_.get(); }

    void OnBeginDrag(Vector2 position);
    void OnDrag(Vector2 delta);
    void OnEndDrag();
    bool dragging() const { return dragging_; }

    void Shake(float strength, float seconds);
    bool shakeEnabled = true;
    bool shaking() const { return shakeLeft_ > 0; }

    Camera* camera() const;

    void LateUpdate() override;

private:
    void Place(float dt);
    Vector3 Focus() const;
    Vector3 KeepClear(Vector3 focus, Vector3 wanted) const;

    Mode mode_ = Mode::ThirdPerson;
    Mode beforeLookAt_ = Mode::ThirdPerson;
    Ref<GameObject> subject_;
    bool dragging_ = false;
    bool placed_ = false;
    Vector3 position_{};
    float shakeStrength_ = 0, shakeTime_ = 0, shakeLeft_ = 0;
};

}  // namespace crumple
