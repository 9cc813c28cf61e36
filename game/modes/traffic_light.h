#pragma once
// A traffic light at a stop line. The object's position is the middle of the line and its
// forward axis the direction of the traffic it stops; cars going that way within half the lane
// width stop before the line while it shows red, and while it shows yellow if they still can.
// The cycle is green, yellow, red, green again; phaseOffset is how far into it the light
// starts, so the lights of a crossing take turns. The light builds its pole and head, with the
// lit lamp glowing.
#include <array>

#include "platform/engine.h"
#include "platform/render.h"

namespace crumple {

class TrafficLight : public Component {
public:
    static void Describe(ComponentClass<TrafficLight>& c);
    enum class Phase { Green, Yellow, Red };
    static constexpr float kLookAhead = 80;  // metres before the line that it governs

    float greenTime = 10, yellowTime = 3, redTime = 13;  // seconds
    float phaseOffset = 0;
    float laneWidth = 8;  // metres
    Vector3 headOffset{5, 0, 0};

    float CycleLength() const { return greenTime + yellowTime + redTime; }
    // The phase at a time into the light's life (game seconds).
    Phase PhaseAt(double time) const;
    Phase phase() const { return phase_; }
    // Metres from a car at `position`, heading along `forward`, to the line, when this light
    // governs it (it drives the light's way, in its lane, before the line); otherwise negative.
    float DistanceToLine(Vector3 position, Vector3 forward) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BuildHead();
    void ShowPhase(Phase p);

    double clock_ = 0;
    Phase phase_ = Phase::Green;
    std::array<Ref<MeshRenderer>, 3> lamps_;  // green, yellow, red (by Phase)
    std::array<std::shared_ptr<Material>, 3> lit_, dark_;
};

}  // namespace crumple
