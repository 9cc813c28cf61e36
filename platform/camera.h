#pragma once
// The camera package: cameras and the chase camera that follows the player's car.
#include "platform/camera/camera.h"
#include "platform/camera/follow_camera.h"
