/*
 * Plays the siren's wail from one endless coroutine, started once. Each round measures the
 * distance to the main camera, then either plays the clip at that loudness and waits out its
 * length or pauses briefly and looks again.
 */
#include "game/modes/police_siren.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/camera.h"

namespace crumple {
namespace {
constexpr float kFullVolumeDistance = 10;  // metres
constexpr float kQuietPause = 0.25f;       // seconds between checks while silent
}  // namespace

float PoliceSiren::VolumeAt(float distance) const {
    if (distance >= hearingRange) return 0;
    // With range 120 and volume 0.5, a distance of 65 gives a fall of 55 / 110 = 0.5 and a volume
    // of 0.25. Within 10 metres the fall is negative and the clamp holds full volume; the floor of
    // 1 avoids dividing by zero for short ranges.
    float fall = (distance - kFullVolumeDistance) / std::max(hearingRange - kFullVolumeDistance, 1.0f);
    return volume * std::clamp(1 - fall, 0.0f, 1.0f);
}

void PoliceSiren::Start() { StartCoroutine(Wail()); }

// One wail after another, each at the loudness of the moment it starts.
Routine PoliceSiren::Wail() {
    for (;;) {
        Camera* camera = Camera::main();
        float heard = 0;
        if (sounding && camera) heard = VolumeAt(Vector3::Distance(camera->transform().position(), transform().position()));
        if (heard <= 0 || !Audio::HasClip(kClip)) {
            // The wait is needed: without it a silent siren would loop here and never yield.
            co_await Seconds{kQuietPause};
            continue;
        }
        Audio::PlaySound(kClip, heard);
        // `sounding` is not read again until the clip's length has passed, so a wail already begun
        // is not cut short here.
        co_await Seconds{Audio::ClipLength(kClip)};
    }
}

void PoliceSiren::Describe(ComponentClass<PoliceSiren>& c) {
    c.Field("volume", &PoliceSiren::volume).Field("hearingRange", &PoliceSiren::hearingRange);
}

}  // namespace crumple
