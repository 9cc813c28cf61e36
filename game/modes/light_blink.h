#pragma once
// Blinking lamps: all of blinkLight on for blinkTime, then all off, and so on; alternating,
// the even ones and the odd ones take turns.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class lightBlink : public Component {
public:
    static void Describe(ComponentClass<lightBlink>& c);
    float blinkTime = 0.5f;  // seconds in each state
    std::vector<Ref<GameObject>> blinkLight;
    bool alternateBlink = false;

    void Start() override;

private:
    Routine Blink();
    // Phase 0 lights all (plain) or the even ones (alternating); phase 1 the rest.
    void Show(int phase);
};

}  // namespace crumple
