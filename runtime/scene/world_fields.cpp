// What scene files set on the engine's world components: lights, cameras, bodies, colliders,
// the on-screen driving controls and the garage's car display.
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/input/touch_drive_controls.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/vehicle/showroom.h"

namespace crumple {

// Each string is the key a scene file uses and each member pointer is where the value goes, so
// changing a string breaks existing files while renaming a member does not. The light type is
// written as text, such as "Spot"; because names are paired with values here, reordering the enum
// leaves the files' meaning unchanged.
void Light::Describe(ComponentClass<Light>& c) {
    c.Enum("type", &Light::type, {{"Directional", Type::Directional}, {"Spot", Type::Spot}, {"Point", Type::Point}})
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}

// Only names are bound here, with no ranges passed along, so keeping nearClipPlane below
// farClipPlane is up to the scene file.
void Camera::Describe(ComponentClass<Camera>& c) {
    c.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask);
}

// The last entry differs from the others: Operation exposes a method under a name, where Field
// exposes a value to set.
void FollowCamera::Describe(ComponentClass<FollowCamera>& c) {
    c.Field("target", &FollowCamera::target)
        .Field("distance", &FollowCamera::distance)
        .Field("height", &FollowCamera::height)
        .Field("viewHeightRatio", &FollowCamera::viewHeightRatio)
        .Field("followDamping", &FollowCamera::followDamping)
        .Field("cameraCollisions", &FollowCamera::cameraCollisions)
        .Field("thirdPersonMinFov", &FollowCamera::thirdPersonMinFov)
        .Field("speedFovGain", &FollowCamera::speedFovGain)
        .Field("firstPersonOffset", &FollowCamera::firstPersonOffset)
        .Field("orbitSpeed", &FollowCamera::orbitSpeed)
        .Field("shakeEnabled", &FollowCamera::shakeEnabled)
        .Operation("ToggleFirstPerson", &FollowCamera::ToggleFirstPerson);
}

void Rigidbody::Describe(ComponentClass<Rigidbody>& c) {
    c.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity);
}

namespace {

// What every collider has: trigger or solid, and its surface.
template <typename C>
ComponentClass<C>& ColliderFields(ComponentClass<C>& c) {
    // The fields belong to the Collider base but are added to the description of the concrete
    // class, so C has to derive from Collider. Returning the chain lets the caller append its own
    // fields to the same description.
    return c.Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

}  // namespace

// Box and sphere both start from the shared collider fields, so a field added in ColliderFields
// becomes available to both at once.
void BoxCollider::Describe(ComponentClass<BoxCollider>& c) {
    ColliderFields(c).Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(ComponentClass<SphereCollider>& c) {
    ColliderFields(c).Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void ShowroomSelector::Describe(ComponentClass<ShowroomSelector>& c) { c.Field("spawnPoint", &ShowroomSelector::spawnPoint); }

// The pitch and its two limits are separate fields, and nothing at this point compares them with
// each other.
void ShowroomCamera::Describe(ComponentClass<ShowroomCamera>& c) {
    c.Field("target", &ShowroomCamera::target)
        .Field("distance", &ShowroomCamera::distance)
        .Field("height", &ShowroomCamera::height)
        .Field("yaw", &ShowroomCamera::yaw)
        .Field("pitch", &ShowroomCamera::pitch)
        .Field("minPitch", &ShowroomCamera::minPitch)
        .Field("maxPitch", &ShowroomCamera::maxPitch)
        .Field("dragSpeed", &ShowroomCamera::dragSpeed)
        .Field("autoTurnSpeed", &ShowroomCamera::autoTurnSpeed)
        .Field("idleDelay", &ShowroomCamera::idleDelay);
}

void TouchDriveControls::Describe(ComponentClass<TouchDriveControls>& c) {
    c.Field("left", &TouchDriveControls::left)
        .Field("right", &TouchDriveControls::right)
        .Field("brake", &TouchDriveControls::brake)
        .Field("throttle", &TouchDriveControls::throttle)
        .Field("nitro", &TouchDriveControls::nitro)
        .Field("handbrake", &TouchDriveControls::handbrake);
}

// The string is the component's name and the template argument is its class; the two match
// throughout this list, but only the string is text that data can refer to. A new engine component
// needs a line here as well as its Describe. Collider has no line of its own: only its box and
// sphere forms are registered.
void Components::RegisterEngineClasses() {
    Register<RectTransform>("RectTransform");
    Register<Canvas>("Canvas");
    Register<Image>("Image");
    Register<Text>("Text");
    Register<Button>("Button");
    Register<Slider>("Slider");
    Register<InputField>("InputField");
    Register<ScrollRect>("ScrollRect");
    Register<ListLayout>("ListLayout");
    Register<RectMask>("RectMask");
    Register<Animator>("Animator");
    Register<Light>("Light");
    Register<Camera>("Camera");
    Register<FollowCamera>("FollowCamera");
    Register<Rigidbody>("Rigidbody");
    Register<BoxCollider>("BoxCollider");
    Register<SphereCollider>("SphereCollider");
    Register<TouchDriveControls>("TouchDriveControls");
    Register<ShowroomSelector>("ShowroomSelector");
    Register<ShowroomCamera>("ShowroomCamera");
}

}  // namespace crumple
