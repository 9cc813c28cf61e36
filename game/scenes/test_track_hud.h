#pragma once
// The test track's readout and keys (R resets the car, C switches the camera): the player's
// speed in whole km/h, the engine tone that follows it, a note of the car's last hard hit
// ("Hit Wall at 54 km/h") and the banner of the first hard crash into a wall.
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/vehicle.h"

namespace crumple {

class TestTrackHud : public Component {
public:
    static constexpr int kHardHitKmh = 15;

    Ref<Text> speedText;
    Ref<Text> hitText;      // shown after the first hard hit
    Ref<Text> wallBanner;  // shown from the first hard hit on a wall
    Ref<VehicleController> car;
    Ref<FollowCamera> camera;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void NoteImpact();
    int listener_ = 0;
};

}  // namespace crumple
