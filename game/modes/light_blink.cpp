/*
 * Start launches one endless coroutine that flips the phase between 0 and 1 and applies it to the
 * lamps, waiting blinkTime between flips.
 */
#include "game/modes/light_blink.h"

#include "platform/engine/component_class.h"

namespace crumple {

void lightBlink::Start() { StartCoroutine(Blink()); }

Routine lightBlink::Blink() {
    for (int phase = 0;; phase ^= 1) {
        Show(phase);
        co_await Seconds{blinkTime};
    }
}

void lightBlink::Show(int phase) {
    for (std::size_t i = 0; i < blinkLight.size(); ++i) {
        // An empty slot still counts in the numbering, so the lamps after it keep their turns.
        if (!blinkLight[i]) continue;
        bool on = alternateBlink ? static_cast<int>(i % 2) == phase : phase == 0;
        blinkLight[i]->SetActive(on);
    }
}

void lightBlink::Describe(ComponentClass<lightBlink>& c) {
    c.Field("blinkTime", &lightBlink::blinkTime)
        .Field("blinkLight", &lightBlink::blinkLight)
        .Field("alternateBlink", &lightBlink::alternateBlink);
}

}  // namespace crumple
