#pragma once
// Sits on a play scene's driving controls and decides, when they are created, whether the
// garage's banner stays up while driving: only with the remote setting ShowBannerInPlayMode
// and once the pre-tutorial is done; otherwise the banner is hidden.
#include "platform/engine.h"

namespace crumple {

class AdBannerInPlay : public Component {
public:
    void Awake() override;
};

}  // namespace crumple
