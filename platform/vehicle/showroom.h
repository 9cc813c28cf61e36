#pragma once
// The garage display: cars shown one at a time, and the camera that orbits the one shown.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

template <typename T>
class ComponentClass;
class GameObject;
class Transform;
class VehicleController;

// Every car under spawnPoint (inactive ones included) is a display car, with player
// control switched off. Exactly one is active: the selected one.
class ShowroomSelector : public Component {
public:
    static void Describe(ComponentClass<ShowroomSelector>& c);  // the fields scene files set
    Ref<GameObject> spawnPoint;  // empty: this object
    std::function<void(VehicleController&)> onSelected;  // after each change of selection

    const std::vector<VehicleController*>& cars() const { return cars_; }
    int selectedIndex() const { return selected_; }
    VehicleController* selectedController() const;
    GameObject* selectedCar() const;

    // Shows car `index`; out of range changes nothing and answers false.
    bool Select(int index);
    // Shows the car whose object has this name (the selected one is shown again if it was
    // hidden); an unknown name changes nothing.
    bool SelectByName(std::string_view name);
    void Next();
    void Previous();

    void Awake() override;

private:
    std::vector<VehicleController*> cars_;
    int selected_ = -1;
};

// Orbits a target at a distance; turns by itself after the player leaves it idle, and can
// fly to an anchor object and back.
class ShowroomCamera : public Component {
public:
    static void Describe(ComponentClass<ShowroomCamera>& c);  // the fields scene files set
    Ref<GameObject> target;
    float distance = 6;
    float height = 1.2f;        // of the look-at point above the target
    float yaw = 30, pitch = 12;  // degrees
    float minPitch = -5, maxPitch = 60;
    float dragSpeed = 0.3f;     // degrees per pixel
    bool autoTurn = true;
    float autoTurnSpeed = 10;   // degrees per second
    float idleTimer = 0;        // seconds since the last drag
    float idleDelay = 5;        // auto-turn comes back after this long idle
    float flySpeed = 4;         // share of the way covered per second when flying

    // A drag by the player: turns the camera and stops auto-turn.
    void OnDrag(Vector2 delta);
    // Flies to the anchor's position and rotation and stays there.
    void MoveToAnchor(Transform* anchor);
    // Flies back to orbiting from the default position.
    void ReturnToDefault();
    bool atAnchor() const { return anchor_ && flight_ >= 1; }

    void Awake() override;
    void LateUpdate() override;

private:
    Vector3 OrbitPosition() const;
    float defaultYaw_ = 0, defaultPitch_ = 0;
    Ref<GameObject> anchor_;
    float flight_ = 1;  // 0..1 along the current flight
    Vector3 flightFromPos_{};
    Quaternion flightFromRot_{};
};

}  // namespace crumple
