#pragma once
// The ghost of a trial's best run. While a trial races, the player's car is recorded ten times
// a second of race time; a run that finishes faster than the kept one (or the first to finish)
// replaces it. A later race of that trial shows the kept run as a translucent copy of the car
// driving beside the player, on the race clock. Runs are files of the data folder
// ("ghosts/<map>_<trial>.ghost", platform/local_files.h), never part of the saved record. A
// file that does not read is set aside with a log line and the next finished run takes its
// place; a missing or broken ghost never stops a trial. The pause panel's ghost button hides
// and shows it (kept in the store as "TrialGhostShown").
#include <optional>
#include <string>

#include "game/modes/ghost_run.h"
#include "platform/engine.h"

namespace crumple {

class MissionController;
class Material;

class GhostCar : public Component {
public:
    static void Describe(ComponentClass<GhostCar>& c);
    static inline GhostCar* Instance = nullptr;
    static constexpr const char* ShownKey = "TrialGhostShown";

    // Scene-configured: the ghost's tint (its alpha is how much of it shows).
    Color ghostColor{0.55f, 0.8f, 1, 0.35f};

    static bool IsShown();
    static void SetShown(bool shown);
    void ToggleShown() { SetShown(!IsShown()); }
    static std::string FileName(const std::string& scene, int missionId);
    // The kept run of a trial of this scene, if one reads (a broken one is set aside).
    static std::optional<GhostRun> Load(const std::string& scene, int missionId);

    bool IsReplaying() const { return replay_.has_value(); }
    GameObject* Ghost() const { return ghost_.get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void Begin(MissionController& trial);
    void Record(const MissionController& trial);
    void Sample(const MissionController& trial);
    void End(const MissionController& trial);
    void BuildGhost(GameObject& car);

    Ref<MissionController> trial_;
    GhostRun recording_;
    std::optional<GhostRun> replay_;
    Ref<GameObject> ghost_;
};

}  // namespace crumple
