#include "game/scenes/test_track_hud.h"

#include "platform/audio.h"
#include "platform/input.h"

namespace crumple {

void TestTrackHud::Update() {
    if (!car) return;
    float speed = car->speed();
    if (speedText) speedText->text = std::to_string(static_cast<int>(speed)) + " km/h";
    Audio::SetEngineTone(car->engineRunning(), speed, DriveInput::Current().throttle);
    if (DriveInput::ResetPressed()) car->ResetVehicle();
}

void TestTrackHud::OnDisable() { Audio::SetEngineTone(false, 0, 0); }

}  // namespace crumple
