#pragma once
// The look of a coin: on waking it gives its object a flat gold disc standing upright (its
// faces towards local z), and it spins about the vertical axis.
#include "platform/engine.h"

namespace crumple {

class CoinDisc : public Component {
public:
    static void Describe(ComponentClass<CoinDisc>& c);
    float radius = 0.6f;
    float thickness = 0.12f;
    int segments = 24;
    Color color{1, 0.78f, 0.1f, 1};
    float spinSpeed = 180;  // degrees a second

    void Awake() override;
    void Update() override;
};

}  // namespace crumple
