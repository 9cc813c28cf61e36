#pragma once
// The traffic of a map: about carCount cars on the traffic routes around the player's car.
// Cars appear on a route out of the player's view, between minSpawnDistance and
// maxSpawnDistance from the player's car and clear of other cars; one that falls farther than
// despawnDistance away is taken off and comes back elsewhere. A wrecked car lies for
// wreckRemoveDelay, then goes, and its place stays empty for respawnDelay. Nothing runs until
// `Initialise` (its start component, TrafficStart, calls it when the scene starts). A car left on
// its side or roof is taken off after a few seconds, as it could never drive again.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class TrafficCar;
class TrafficLight;

class TrafficSystem : public Component {
public:
    static void Describe(ComponentClass<TrafficSystem>& c);
    static constexpr float kSpawnClearance = 15;  // metres from any other car
    static constexpr int kSpawnTries = 8;         // places tried per frame
    static constexpr float kOthersRefresh = 0.5f;  // seconds between looks for other vehicles
    static constexpr float kOverturnedTime = 5;    // seconds on its side or roof before it goes

    std::vector<Ref<WaypointsContainer>> routes;
    std::vector<std::string> carTemplates = {"Traffic/L06",  "Traffic/Golf",   "Traffic/U452",  "Traffic/Tocus",
                                             "Traffic/GAZ24", "Traffic/Jero",  "Traffic/Camaro", "Traffic/HUNTER",
                                             "Traffic/Van_1", "Traffic/E21"};
    int carCount = 20;
    float cruiseSpeed = 45;     // km/h
    float followDistance = 8;   // metres
    float minSpawnDistance = 70, maxSpawnDistance = 220, despawnDistance = 300;  // metres
    float wreckRemoveDelay = 8, respawnDelay = 10;  // seconds

    // Starts the traffic around the given car (the player's).
    void Initialise(GameObject& player);
    bool initialised() const { return player_.get() != nullptr; }
    std::vector<TrafficCar*> Cars() const;
    // Empty places that wait for their respawn delay.
    int WaitingPlaces() const { return static_cast<int>(freeAt_.size()); }

    void FixedUpdate() override;
    void Update() override;

private:
    struct Place {
        Ref<TrafficCar> car;
        double wreckedAt = -1;
        double overturnedAt = -1;
    };
    void RemoveGone();
    bool TrySpawn();
    bool Acceptable(Vector3 at) const;
    bool InView(Vector3 at) const;
    std::vector<Vector3> Positions() const;
    void RefreshOthers();

    Ref<GameObject> player_;
    std::vector<Place> places_;
    std::vector<double> freeAt_;  // game times at which waiting places come free
    std::vector<TrafficLight*> lights_;
    // The vehicles that are not traffic (the player's car, police), looked for now and then:
    // they come and go far more rarely than they move.
    std::vector<Ref<GameObject>> others_;
    double othersAt_ = -1;
    std::vector<float> routeLengths_;
    float totalLength_ = 0;
    int spawned_ = 0;
};

}  // namespace crumple
