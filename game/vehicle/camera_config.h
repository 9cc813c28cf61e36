#pragma once
// A car's own chase-camera settings: a van wants the camera further back and higher than a
// low sports car. Applied by CarContainer::SetTPSCam.
#include "platform/engine.h"

namespace crumple {

class CameraConfig : public Component {
public:
    float distance = 6;
    float height = 2.2f;
    float viewHeightRatio = 0.4f;
    bool cameraCollisions = true;
};

}  // namespace crumple
