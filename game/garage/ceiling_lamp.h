#pragma once
// A workshop lamp hanging from the ceiling: a dark housing with a glowing tube under it and a
// light that shines down from the tube, made on waking at the object's position (the tube).
// A spot lamp lights a pool below it; a point lamp lights all round.
#include "platform/engine.h"
#include "platform/render/light.h"

namespace crumple {

class CeilingLamp : public Component {
public:
    static void Describe(ComponentClass<CeilingLamp>& c);
    Vector3 size{1.6f, 0.12f, 0.3f};  // the housing
    float hang = 0.8f;                // cable length up to the ceiling
    Color color{1, 0.95f, 0.85f, 1};
    float intensity = 1.2f;
    float range = 12;
    bool spot = true;
    float spotAngle = 110;

    void Awake() override;
};

}  // namespace crumple
