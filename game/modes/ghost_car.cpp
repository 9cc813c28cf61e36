/*
 * Update runs a small state machine held in trial_: with no trial it waits for the current mission
 * to be in progress and calls Begin, while that mission runs it calls Record, and once the mission
 * has stopped it calls End, which clears the state for the next race. Begin has to come first,
 * since it loads the kept run that Record replays and End compares with. Recording and replay both
 * go by the trial's own clock, so they stay in step whatever the frame rate.
 */
#include "game/modes/ghost_car.h"

#include <memory>

#include "game/modes/checkpoints_container.h"
#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/vehicle/car_container.h"
#include "platform/engine/component_class.h"
#include "platform/local_files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/mesh_renderer.h"

namespace crumple {
namespace {

GameObject* PlayerCar() { return CarContainer::Instance ? CarContainer::Instance->currCar.get() : nullptr; }

// The last checkpoint's index is Count() - 1, so with 5 checkpoints the trial is finished once
// currCheckpoint reaches 4. Without a container, or with fewer than two checkpoints, it never
// counts as finished.
bool Finished(const MissionController& trial) {
    int last = trial._checkPointsContainer ? trial._checkPointsContainer->Count() - 1 : 0;
    return last > 0 && trial.currCheckpoint >= last;
}

}  // namespace

bool GhostCar::IsShown() { return PrefsStore::GetInt(ShownKey, 1) == 1; }

void GhostCar::SetShown(bool shown) {
    PrefsStore::SetInt(ShownKey, shown ? 1 : 0);
    // A ghost already on the track changes at once; one built later reads the stored setting in
    // BuildGhost.
    if (Instance && Instance->ghost_) Instance->ghost_->SetActive(shown);
}

// Load and End both take the name from here, so a run is found again only while this pattern stays
// the same.
std::string GhostCar::FileName(const std::string& scene, int missionId) {
    return "ghosts/" + scene + "_" + std::to_string(missionId) + ".ghost";
}

std::optional<GhostRun> GhostCar::Load(const std::string& scene, int missionId) {
    std::string name = FileName(scene, missionId);
    std::string error;
    std::optional<std::string> text = LocalFiles::Read(name, &error);
    if (!text) return std::nullopt;  // none kept yet
    std::optional<GhostRun> run = GhostRun::Parse(*text, error);
    // To the caller a broken file looks like no file at all, so the next finished run counts as
    // better and is written under the freed name.
    if (!run) {
        std::string aside = LocalFiles::SetAside(name);
        Log::Warning("ghost " + name + " ignored: " + error +
                     (aside.empty() ? "" : "; kept as " + aside + ", the next finished run takes its place"));
    }
    return run;
}

void GhostCar::Update() {
    MissionController* current = MissionsContainer::Instance ? MissionsContainer::Instance->CurrentMissionController.get()
                                                             : nullptr;
    if (!trial_) {
        if (current && current->MissionInProgress()) Begin(*current);
        return;
    }
    if (trial_->MissionInProgress()) {
        Record(*trial_);
        return;
    }
    End(*trial_);
}

void GhostCar::Begin(MissionController& trial) {
    trial_ = &trial;
    // Sample takes the number of poses as its clock, so poses left from an earlier race would put
    // the new ones in the wrong slots.
    recording_ = {};
    GameObject* car = PlayerCar();
    if (car) recording_.car = car->name;
    std::string scene = SceneManager::GetActiveScene().name();
    replay_ = Load(scene, trial.MissionId);
    // BuildGhost reads replay_ for the starting pose, so it may run only after a successful Load.
    if (replay_ && car) BuildGhost(*car);
}

void GhostCar::Record(const MissionController& trial) {
    Sample(trial);
    if (replay_ && ghost_) {
        GhostPose pose = replay_->At(trial.time);
        ghost_->transform().SetPositionAndRotation(pose.position, pose.rotation);
    }
}

// A pose for every tenth of a second of race time since the last one.
void GhostCar::Sample(const MissionController& trial) {
    if (GameObject* car = PlayerCar()) {
        // The pose count is also the next slot: with 3 poses kept, the next is due at 0.3 s. A
        // slow frame from 0.28 to 0.52 s stores the current pose for slots 3, 4 and 5, which keeps
        // poses[i] at i * kInterval. The cap is the one Parse enforces, so a very long race still
        // gives a pose count it accepts.
        while (static_cast<float>(recording_.poses.size()) * GhostRun::kInterval <= trial.time &&
               recording_.poses.size() < GhostRun::kMaxPoses) {
            recording_.poses.push_back({car->transform().position(), car->transform().rotation()});
        }
    }
}

void GhostCar::End(const MissionController& trial) {
    // Decided while replay_ is still loaded; an equal time keeps the older run.
    bool better = !replay_ || trial.time < replay_->time;
    // Update calls End instead of Record on the frame that finds the trial stopped, so the slots
    // due since the last frame are filled here.
    if (Finished(trial)) Sample(trial);  // up to the finish line
    // An abandoned trial is dropped, and so is a run without poses or a car name, which Parse
    // would refuse.
    if (Finished(trial) && better && !recording_.poses.empty() && !recording_.car.empty()) {
        recording_.time = trial.time;
        std::string name = FileName(SceneManager::GetActiveScene().name(), trial.MissionId);
        std::string error;
        if (!LocalFiles::Write(name, recording_.Serialize(), &error) && LocalFiles::HasFolder()) {
            Log::Warning("ghost " + name + " not kept: " + error);
        }
    }
    if (ghost_) Destroy(ghost_.get());
    ghost_ = nullptr;
    replay_.reset();
    trial_ = nullptr;
}

// A copy of the car's visible meshes in one translucent material, without colliders or
// anything that drives.
void GhostCar::BuildGhost(GameObject& car) {
    auto material = std::make_shared<Material>("Ghost");
    material->shading = Material::Shading::Transparent;
    material->color = ghostColor;
    GameObject* ghost = GameObject::Create("Ghost");
    Transform& root = car.transform();
    int n = 0;
    for (MeshRenderer* part : car.GetComponentsInChildren<MeshRenderer>()) {
        auto* filter = part->GetComponent<MeshFilter>();
        // Parts that are switched off or have no mesh are not copied, so the ghost looks as the
        // car does at the start.
        if (!part->isActiveAndEnabled() || !filter || !filter->sharedMesh) continue;
        Transform& t = part->transform();
        // Named apart from the car's own parts, which are looked up by name.
        GameObject* copy = GameObject::Create("GhostPart" + std::to_string(n++), &ghost->transform());
        // Every copy hangs directly under the ghost, whatever its depth in the car, so its pose is
        // taken relative to the car's root and its scale is the full one gathered from its
        // parents.
        copy->transform().localPosition = root.InverseTransformPoint(t.position());
        copy->transform().localRotation = root.rotation().Inverse() * t.rotation();
        copy->transform().localScale = t.lossyScale();
        copy->AddComponent<MeshFilter>()->sharedMesh = std::make_shared<Mesh>(*filter->sharedMesh);
        auto* look = copy->AddComponent<MeshRenderer>();
        look->sharedMaterial = material;
        look->castShadows = false;
        look->receiveShadows = false;
    }
    // Parse accepts no run without poses, so there is a first pose to stand on.
    ghost->transform().SetPositionAndRotation(replay_->At(0).position, replay_->At(0).rotation);
    ghost->SetActive(IsShown());
    ghost_ = ghost;
}

void GhostCar::OnDestroy() {
    // The ghost is created without a parent, so it would outlive this component if it were not
    // destroyed here.
    if (ghost_) Destroy(ghost_.get());
}

void GhostCar::Describe(ComponentClass<GhostCar>& c) {
    c.Field("ghostColor", &GhostCar::ghostColor)
        .Operation("ToggleShown", &GhostCar::ToggleShown);
}

}  // namespace crumple
