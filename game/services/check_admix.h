#pragma once
// Governs an in-game billboard ad placement: without the remote setting ShowAdmixAds the
// billboard object is removed when it first becomes active.
#include "platform/engine.h"

namespace crumple {

class CheckAdmix : public Component {
public:
    void Start() override;
};

}  // namespace crumple
