#pragma once
// The siren on a police car's roof: its lamps blink (a lightBlink on the same object) while
// the object is active, and its wail sounds while `sounding`, louder the nearer the camera.
// The police car switches the sound with the chase and the whole siren off with the wreck.
#include "platform/engine.h"

namespace crumple {

class PoliceSiren : public Component {
public:
    static void Describe(ComponentClass<PoliceSiren>& c);
    static constexpr const char* kClip = "siren";

    bool sounding = false;
    float volume = 0.5f;        // at the camera
    float hearingRange = 120;   // metres at which it falls silent

    // The volume heard at a distance from the siren: full up close, none at hearingRange.
    float VolumeAt(float distance) const;

    void Start() override;

private:
    Routine Wail();
};

}  // namespace crumple
