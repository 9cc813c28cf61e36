/*
 * Starts the engine once, from Start, if a VehicleController shares the object.
 */
#include "game/vehicle/run_engine_at_awake.h"

#include "platform/vehicle.h"

namespace crumple {

void RunEngineAtAwake::Start() {
    if (auto* controller = GetComponent<VehicleController>()) controller->StartEngine();
}

}  // namespace crumple
