#pragma once
// The turntable the displayed car stands on: a round plate on a darker base with a glowing
// ring round its edge, made on waking with its top at the object's position plus `height`.
// Its top is solid, so the car rests on it.
#include "platform/engine.h"

namespace crumple {

class DisplayStand : public Component {
public:
    static void Describe(ComponentClass<DisplayStand>& c);
    float radius = 3.4f;
    float height = 0.25f;
    Color plateColor{0.16f, 0.17f, 0.19f, 1};
    Color baseColor{0.08f, 0.08f, 0.09f, 1};
    Color ringColor{1, 0.55f, 0.12f, 1};  // the glow of the edge
    float ringGlow = 1.5f;

    void Awake() override;
};

}  // namespace crumple
