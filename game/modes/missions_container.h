#pragma once
// The trials of a map: every MissionController below this object. When the garage sent the
// player to a trial (SessionData.StartMission), the container prepares that trial as the scene
// starts and hides the map's coins; otherwise the coins stay.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class MissionController;

class MissionsContainer : public Component {
public:
    static inline MissionsContainer* Instance = nullptr;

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

    void Awake() override;
    void Start() override;
};

}  // namespace crumple
