#pragma once
// A stack of spare tyres lying flat, made on waking on the object's position (the floor under
// the stack). Each tyre sits a little off the one below, as a stack thrown together does.
#include "platform/engine.h"

namespace crumple {

class TyreStack : public Component {
public:
    static void Describe(ComponentClass<TyreStack>& c);
    int count = 4;
    float radius = 0.34f;
    float width = 0.22f;
    Color rubber{0.07f, 0.07f, 0.075f, 1};
    Color rim{0.6f, 0.61f, 0.63f, 1};

    void Awake() override;
};

}  // namespace crumple
