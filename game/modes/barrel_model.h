#pragma once
// The look of an explosive barrel, made as it wakes: a steel drum of `radius` and `height`
// standing on its object's origin, painted `color`, with rolling ribs and a band of
// `bandColor` round its middle. Seen only; the barrel's collider is its own.
#include "platform/engine.h"

namespace crumple {

class BarrelModel : public Component {
public:
    static void Describe(ComponentClass<BarrelModel>& c);
    float radius = 0.3f;
    float height = 0.9f;
    Color color{0.75f, 0.09f, 0.06f, 1};
    Color bandColor{0.98f, 0.78f, 0.1f, 1};

    void Awake() override;
};

}  // namespace crumple
