/*
 * Waits one frame, then passes the active player vehicle's object to the TrafficSystem beside it,
 * doing nothing online or when either of the two is absent.
 */
#include "game/modes/traffic_start.h"

#include "game/modes/traffic_system.h"
#include "game/progression/session_data.h"
#include "platform/vehicle.h"

namespace crumple {

void TrafficStart::Start() { StartCoroutine(StartAfterFirstFrame()); }

Routine TrafficStart::StartAfterFirstFrame() {
    co_await NextFrame();
    if (SessionData::Online()) co_return;
    VehicleController* player = VehicleRegistry::ActivePlayerVehicle();
    auto* traffic = GetComponent<TrafficSystem>();
    if (player && traffic) traffic->Initialise(player->gameObject());
}

}  // namespace crumple
