/*
 * Keeps up to two police cars on a free-ride map. Start fills both slots, and Update then watches
 * each for a wreck and respawns it through SpawnCar. Both slots share the one `time` counter. When
 * Awake rejects the session, removed_ keeps Start and Update from spawning cars before the object
 * is gone.
 */
#include "game/modes/police_bots_container.h"

#include "game/modes/police_car.h"
#include "game/modes/route_fields.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_health.h"
#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/random.h"

namespace crumple {

void PoliceBotsContainer::Awake() {
    SessionData* session = SessionData::Instance;
    if (session && (session->MultiplayerMode || session->StartMission)) {
        // Cleared at once, so other code does not find a container that is about to go; another
        // container's Instance is left alone.
        if (Instance == this) Instance = nullptr;
        removed_ = true;
        Destroy(&gameObject());
    }
}

void PoliceBotsContainer::Start() {
    if (removed_) return;
    SpawnCar(1);
    SpawnCar(2);
}

void PoliceBotsContainer::Update() {
    if (removed_) return;
    ReplaceWhenWrecked(1);
    ReplaceWhenWrecked(2);
}

void PoliceBotsContainer::ReplaceWhenWrecked(int n) {
    CarHealth* car = Car(n).get();
    // An empty slot is passed over, so a spawn that failed is not tried again from here.
    if (!car || !car->IsCarWrecked()) return;
    time += Time::deltaTime();
    if (time < timer) return;
    SpawnCar(n);
    // The reset is shared too. With timer 5 and both cars wrecked together, the first is replaced
    // after about 2.5 seconds and the other about 5 seconds later, as it then counts alone.
    time = 0;
}

void PoliceBotsContainer::SpawnCar(int n) {
    if (CarHealth* old = Car(n).get()) Destroy(&old->gameObject());
    // Emptied before the checks below, so every early return leaves no reference to the destroyed
    // car.
    Car(n) = nullptr;
    WaypointsContainer* route = Route(n);
    if (!route || route->waypoints().empty()) return;
    auto points = route->waypoints();
    Transform* at = points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
    GameObject* car = Assets::Instantiate(policeCarPrefab, at->position() + Vector3{0, kSpawnHeight, 0}, at->rotation(),
                                          &transform());
    auto* police = car ? car->GetComponent<PoliceCar>() : nullptr;
    if (!police) {
        Log::Error("PoliceBotsContainer: \"" + policeCarPrefab + "\" made no police car");
        // An object without a PoliceCar is removed again rather than left standing on the route.
        if (car) Destroy(car);
        return;
    }
    car->name = "PoliceCar" + std::to_string(n);
    Car(n) = car->GetComponent<CarHealth>();
    // PoliceCar::Patrol does nothing without a route, so the car gets it here.
    police->patrolWaypoints = route;
    // PoliceCar::Awake fills aiDriver; a car without a driver still spawns but gets no detection
    // settings.
    if (AiDriver* driver = police->aiDriver.get()) {
        driver->detectorRadius = detectionRange;
        driver->targetTag = targetTag;
    }
}

void PoliceBotsContainer::Describe(ComponentClass<PoliceBotsContainer>& c) {
    c.Template("policeCarPrefab", &PoliceBotsContainer::policeCarPrefab)
        .Setter("waypointsContainer1", RouteFields::Type(),
                [](PoliceBotsContainer& p, const FieldValue& v) { p.waypointsContainer1 = RouteFields::Read(v); }, true)
        .Setter("waypointsContainer2", RouteFields::Type(),
                [](PoliceBotsContainer& p, const FieldValue& v) { p.waypointsContainer2 = RouteFields::Read(v); }, true)
        .Field("timer", &PoliceBotsContainer::timer)
        .Field("detectionRange", &PoliceBotsContainer::detectionRange)
        .Field("targetTag", &PoliceBotsContainer::targetTag);
}

}  // namespace crumple
