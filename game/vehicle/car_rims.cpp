/*
 * Swaps the rim objects on a car's wheels and keeps the nearest detail level's renderer list in
 * step. SetRims is the way in, and its order matters: the old renderers are found through
 * currentRims, so they must leave the list before CleanWheels empties it. Without an LODGroup
 * above the car only the objects are exchanged.
 */
#include "game/vehicle/car_rims.h"

#include <algorithm>

#include "platform/assets.h"

namespace crumple {
namespace {

std::vector<MeshRenderer*> RenderersUnder(const std::vector<Ref<GameObject>>& objects) {
    std::vector<MeshRenderer*> out;
    for (const Ref<GameObject>& go : objects) {
        if (!go) continue;
        for (MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>(true)) out.push_back(r);
    }
    return out;
}

}  // namespace

std::string CarRims::TemplatePath(int id) {
    std::string digits = std::to_string(id);
    // Pads a single digit: 7 gives "07", while 12 and 123 stay as they are.
    if (id >= 0 && digits.size() < 2) digits = "0" + digits;
    return "Rims/Car_Wheel_" + digits;
}

void CarRims::Awake() {
    lodGroup = gameObject().GetComponentInParent<LODGroup>();
    if (!lodGroup) return;
    lods = lodGroup->GetLODs();
    // This list also holds the level's other renderers, which must survive a change of rims.
    if (!lods.empty()) renderers = lods.front().renderers;
}

void CarRims::SetRims(int id) {
    if (lodGroup) DeleteLodsOfWheels();
    CleanWheels();
    AddNewWheels(id);
    if (lodGroup) AddLodsOfWheels();
}

void CarRims::DeleteLodsOfWheels() {
    std::vector<MeshRenderer*> old = RenderersUnder(currentRims);
    std::erase_if(renderers, [&](const Ref<MeshRenderer>& r) {
        // References that have become null are dropped along with the old rims.
        return !r || std::find(old.begin(), old.end(), r.get()) != old.end();
    });
}

void CarRims::CleanWheels() {
    for (const Ref<GameObject>& rim : currentRims) {
        if (rim) Destroy(rim.get());
    }
    currentRims.clear();
}

void CarRims::AddNewWheels(int id) {
    const std::string path = TemplatePath(id);
    for (const Ref<GameObject>& placement : wheelPositions) {
        if (!placement) continue;
        GameObject* rim = Assets::Instantiate(path);
        if (!rim) return;  // unknown rim model: logged by the catalogue, the wheels stay bare
        // Passing false keeps the rim's local pose, so it sits relative to its wheel placement.
        rim->transform().SetParent(&placement->transform(), false);
        currentRims.push_back(rim);
    }
}

void CarRims::AddLodsOfWheels() {
    for (MeshRenderer* r : RenderersUnder(currentRims)) renderers.push_back(r);
    if (lods.empty()) {
        lods.push_back(LOD{0.0f, renderers});
    } else {
        // The level keeps its transition height; only its renderers are replaced.
        lods.front() = LOD{lods.front().screenRelativeTransitionHeight, renderers};
    }
    lodGroup->SetLODs(lods);
    lodGroup->RecalculateBounds();
}

}  // namespace crumple
