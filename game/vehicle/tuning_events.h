#pragma once
// The garage tuning's report to the quest manager: other rims than the stored ones were
// installed on a car. With nobody listening it is dropped.
#include "platform/listeners.h"

namespace crumple {

struct TuningEvents {
    static inline Listeners<> SendChangeDisks;

    static void Clear() { SendChangeDisks.Clear(); }
};

}  // namespace crumple
