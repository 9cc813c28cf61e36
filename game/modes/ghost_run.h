#pragma once
// A trial's best run as the ghost replays it: the car's pose ten times a second of race time,
// the car's name (its look) and the finishing time. Kept as a small text file of the data
// folder; a file that does not read as one is refused with the reason.
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace crumple {

struct GhostPose {
    Vector3 position;
    Quaternion rotation;
};

struct GhostRun {
    static constexpr float kInterval = 0.1f;    // seconds of race time between two poses
    static constexpr int kMaxPoses = 36000;     // an hour of race

    std::string car;
    float time = 0;
    std::vector<GhostPose> poses;  // poses[i] at i * kInterval

    std::string Serialize() const;
    static std::optional<GhostRun> Parse(const std::string& text, std::string& error);
    // The pose at race time t, between the two poses either side; the last one after the end.
    GhostPose At(float t) const;
};

}  // namespace crumple
