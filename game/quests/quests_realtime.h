#pragma once
// The motion tracker on the quest manager's object: each physics step outside the garage it
// follows the player's car and reports the distance driven, and for each jump the take-off
// speed of one lasting over a second, the height fallen and the distance flown.
#include <string>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class QuestsRealtime : public Component {
public:
    static constexpr float kJumpSeconds = 1;
    // A step longer than this is a reset or a teleport, not driving (432 km/h at 60 Hz).
    static constexpr float kMostMetresPerStep = 2;
    // Distance is reported (and stored) by the metre, not by the physics step, and only
    // every hundred metres unless a drive quest reaches its goal sooner: each report is a
    // write to the store. What is left goes as the map ends or the tracker stops.
    static constexpr float kReportMetres = 1;
    static constexpr float kStoreMetres = 100;

    Ref<VehicleController> playerCarController;
    bool isAirtime = false;
    float startHeight = 0;
    Vector3 startPos{};
    Vector3 startPosFly{};
    std::string currentScene;
    float airTime = 0;
    float savedSpeed = 0;
    bool jumpCollected = false;
    float unreportedDistance = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void TakePlayerCar();
    // The drop after the car was placed (at the start, by a reset) is no jump and no driving:
    // the car counts once it has stood on its wheels.
    bool StandsOnItsWheels();
    bool onWheels_ = false;
    bool resetCooling_ = false;
    void TrackDistance(Vector3 position);
    void ReportDistance();
    float untilReport_ = 0;  // metres the next report waits for
    void TrackJump(Vector3 position);
};

}  // namespace crumple
