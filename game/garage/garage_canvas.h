#pragma once
// The garage hub's controller. Its entry sequence runs when the garage scene starts; the
// windows, popups and car display join it with the garage work.
#include "platform/engine.h"

namespace crumple {

class GarageCanvas : public Component {
public:
    static inline GarageCanvas* Instance = nullptr;

    void Start() override;
};

}  // namespace crumple
