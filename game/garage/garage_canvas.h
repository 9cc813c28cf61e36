#pragma once
// The garage hub's controller. Its entry sequence runs when the garage scene starts; the
// windows, popups and car display join it with the garage work.
#include "platform/engine.h"

namespace crumple {

class GarageCanvas : public Component {
public:
    static void Describe(ComponentClass<GarageCanvas>& c);
    static inline GarageCanvas* Instance = nullptr;

    void Start() override;

    // The hub's buttons until its windows come: the test track, and a free ride on a map.
    void TestDrive();
    void StartFreeRide(const std::string& map);
};

}  // namespace crumple
