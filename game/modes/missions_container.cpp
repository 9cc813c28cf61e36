/*
 * Keeps the list of a map's trials and decides at scene start between a trial and free ride. Awake
 * gathers the controllers, and Start looks up the requested one in that list, so the order
 * matters. Later calls walk the same list to enable, hide or count trials, passing over entries
 * whose controller is gone. The static queries also work without a container, falling back on the
 * session.
 */
#include "game/modes/missions_container.h"

#include <algorithm>

#include "game/modes/coins_container.h"
#include "game/modes/mission_controller.h"
#include "game/progression/session_data.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"

namespace crumple {

void MissionsContainer::Awake() {
    // Emptied first, so a second run cannot list a trial twice.
    MissionControllers.clear();
    for (MissionController* mission : gameObject().GetComponentsInChildren<MissionController>(true)) {
        MissionControllers.emplace_back(mission);
    }
}

void MissionsContainer::Start() {
    bool starting = SessionData::Instance && SessionData::Instance->StartMission;
    GameObject* coins = CoinsContainer::Instance ? &CoinsContainer::Instance->gameObject() : nullptr;
    // Set before the lookup; a failed lookup below has to switch the coins back on.
    if (coins) coins->SetActive(!starting);
    if (!starting) return;
    MissionController* mission = Find(SessionData::Mission2Start);
    if (!mission) {
        // A session that names a trial this map does not have: stay on the map in free ride.
        Log::Error("missions: " + SceneManager::GetActiveScene().name() + " has no trial " +
                   std::to_string(SessionData::Mission2Start));
        // Clearing the flag makes later checks of StartMission, such as the pause panel's, see
        // free ride. The session pointer needs no test here, as `starting` is true only when it
        // exists.
        SessionData::Instance->StartMission = false;
        if (coins) coins->SetActive(true);
        return;
    }
    mission->PreStartMission();
}

SessionData::LastMapChoosePosition MissionsContainer::TrialList() {
    using Map = SessionData::LastMapChoosePosition;
    // Garage stands for "not set" here: a map left at Garage takes the session's LastMap, and with
    // no session either the answer is Garage, for which KeepsStars is false.
    if (Instance && Instance->trialList != Map::Garage) return Instance->trialList;
    return SessionData::Instance ? SessionData::Instance->LastMap : Map::Garage;
}

bool MissionsContainer::KeepsStars() {
    using Map = SessionData::LastMapChoosePosition;
    switch (TrialList()) {
        case Map::Trials_CrashArena:
        case Map::Trials_FREEMODE_INDUSTRIAL:
        case Map::Trials_City:
        case Map::Trials_CRASHARENA1: return true;
        default: return false;
    }
}

// Returns the first match, so of two trials with the same id the later one is never found; null
// when there is none.
MissionController* MissionsContainer::Find(int missionId) const {
    for (const auto& mission : MissionControllers) {
        if (mission && mission->MissionId == missionId) return mission.get();
    }
    return nullptr;
}

bool MissionsContainer::IsMissionInProgress() const {
    return CurrentMissionController && CurrentMissionController->MissionInProgress();
}

void MissionsContainer::EnableMissions() {
    for (const auto& mission : MissionControllers) {
        if (mission && mission->StoredStars() == 0) mission->EnableMission();
    }
}

void MissionsContainer::DisableMissionsExceptCurrent(MissionController* mission) {
    // Recorded before the others are switched off. A null mission clears the current trial and
    // deactivates every listed one.
    CurrentMissionController = mission;
    for (const auto& other : MissionControllers) {
        if (other && other.get() != mission) other->gameObject().SetActive(false);
    }
}

int MissionsContainer::GetFinishedMissionsCount() const {
    // Goes by MissionFinished, not by the stored stars that EnableMissions tests.
    return static_cast<int>(std::count_if(MissionControllers.begin(), MissionControllers.end(),
                                          [](const auto& m) { return m && m->MissionFinished(); }));
}

void MissionsContainer::Describe(ComponentClass<MissionsContainer>& c) {
    using Map = SessionData::LastMapChoosePosition;
    c.Enum("trialList", &MissionsContainer::trialList,
           {{"Garage", Map::Garage}, {"Trials_CrashArena", Map::Trials_CrashArena},
            {"Trials_FREEMODE_INDUSTRIAL", Map::Trials_FREEMODE_INDUSTRIAL}, {"Trials_City", Map::Trials_City},
            {"Trials_CRASHARENA1", Map::Trials_CRASHARENA1}});
}

}  // namespace crumple
