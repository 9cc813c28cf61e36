#pragma once
// The small "AD" mark on a button that plays a rewarded ad: it hides itself when the device
// has no network, where the button leads to the no-internet popup instead of an ad.
#include "platform/engine.h"

namespace crumple {

class AdsLabel : public Component {
public:
    void Start() override;

private:
    Routine Probe();
};

}  // namespace crumple
