#pragma once
// The test track's readouts: the player's speed in whole km/h, a note of the car's last hard
// hit ("Hit Wall at 54 km/h") and the banner of the first hard crash into a wall.
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/vehicle.h"

namespace crumple {

class TestTrackHud : public Component {
public:
    static void Describe(ComponentClass<TestTrackHud>& c);
    static constexpr int kHardHitKmh = 15;

    Ref<Text> speedText;
    Ref<Text> hitText;      // shown after the first hard hit
    Ref<Text> wallBanner;  // shown from the first hard hit on a wall
    Ref<VehicleController> car;

    // Its garage button.
    void BackToGarage();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void NoteImpact();
    void ShowSpeed();
    int listener_ = 0;
};

}  // namespace crumple
