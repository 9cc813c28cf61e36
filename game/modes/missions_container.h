#pragma once
// The trials of a map: every MissionController below this object. When the garage sent the
// player to a trial (SessionData.StartMission), the container prepares that trial as the scene
// starts and hides the map's coins; otherwise the coins stay. Its trial list names where the
// stars of these trials are kept, whichever way the player came to the map.
#include <vector>

#include "game/progression/session_data.h"
#include "platform/engine.h"

namespace crumple {

class MissionController;

class MissionsContainer : public Component {
public:
    static void Describe(ComponentClass<MissionsContainer>& c);
    static inline MissionsContainer* Instance = nullptr;

    // Scene-configured: the trial list of this map ("Trials_City", ...). Left at "Garage" (a
    // track of the tests), the list chosen in the garage is used.
    SessionData::LastMapChoosePosition trialList = SessionData::LastMapChoosePosition::Garage;

    std::vector<Ref<MissionController>> MissionControllers;
    Ref<MissionController> CurrentMissionController;

    // The current trial exists and its race is running.
    bool IsMissionInProgress() const;
    // Idle again on the map: every trial not yet won, with its start point.
    void EnableMissions();
    void DisableMissionsExceptCurrent(MissionController* mission);
    int GetTotalMissionsCount() const { return static_cast<int>(MissionControllers.size()); }
    int GetFinishedMissionsCount() const;
    MissionController* Find(int missionId) const;
    // Where the stars of this scene's trials are kept: the map's own list, else the garage's.
    static SessionData::LastMapChoosePosition TrialList();
    // Whether that is a list that keeps stars: a trial on a map without one pays nothing, since
    // it could not tell a first reach from a later run.
    static bool KeepsStars();

    void Awake() override;
    void Start() override;
};

}  // namespace crumple
