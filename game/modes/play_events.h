#pragma once
// The free ride's reports to the quest manager: the stunt counter's scores and combos and the
// map coins picked up. The quest manager adds its handlers while it lives; with nobody
// listening a report is dropped.
#include "game/modes/score_type.h"
#include "platform/listeners.h"

namespace crumple {

struct PlayEvents {
    // The points of one finished action, truncated toward zero, and its kind.
    static inline Listeners<int, scoretype> SendScore;
    // The combo's multiplier, each time it rises above 1.
    static inline Listeners<int> SendGetCombo;
    // A coin was picked up (a map coin offline, the bonus coin online).
    static inline Listeners<> SendCoinCollected;

    static void Clear() {
        SendScore.Clear();
        SendGetCombo.Clear();
        SendCoinCollected.Clear();
    }
};

}  // namespace crumple
