#pragma once
// The vehicle package: the car controller and its wheels, the player's vehicle, the AI
// driver with its waypoint routes, the exhaust flames, and the garage showroom with its orbit
// camera.
#include "platform/vehicle/ai_driver.h"
#include "platform/vehicle/showroom.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_exhaust.h"
#include "platform/vehicle/vehicle_input.h"
#include "platform/vehicle/vehicle_registry.h"
#include "platform/vehicle/vehicle_wheel.h"
#include "platform/vehicle/waypoints.h"
