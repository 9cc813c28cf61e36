#pragma once
// The police of a free-ride map: two cars, one on each patrol route. A wrecked car is replaced
// on its route once the shared counter reaches `timer`; the counter runs for each wrecked car,
// so with both down it runs twice as fast. No police in an online room or in a trial.
#include <string>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class CarHealth;

class PoliceBotsContainer : public Component {
public:
    static void Describe(ComponentClass<PoliceBotsContainer>& c);
    static inline PoliceBotsContainer* Instance = nullptr;
    static constexpr float kSpawnHeight = 1;  // metres above the route point

    std::string policeCarPrefab = "Police/PoliceCar";
    Ref<WaypointsContainer> waypointsContainer1, waypointsContainer2;
    Ref<CarHealth> currentPoliceCar1, currentPoliceCar2;
    float time = 0;
    float timer = 5;
    float detectionRange = 40;  // metres
    std::string targetTag = "Player";

    // Replaces car n (1 or 2) by a new one on a random point of route n.
    void SpawnCar(int n);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ReplaceWhenWrecked(int n);
    Ref<CarHealth>& Car(int n) { return n == 1 ? currentPoliceCar1 : currentPoliceCar2; }
    WaypointsContainer* Route(int n) const { return (n == 1 ? waypointsContainer1 : waypointsContainer2).get(); }
    bool removed_ = false;  // by Awake, in a room or a trial; the object goes at the frame's end
};

}  // namespace crumple
