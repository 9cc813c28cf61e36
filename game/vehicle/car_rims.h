#pragma once
// The rims of one car: rim objects from the templates "Rims/Car_Wheel_NN" put on each wheel
// placement, and kept in the car's first level of detail so they show and hide with it.
#include <string>
#include <vector>

#include "game/vehicle/lod_group.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"

namespace crumple {

// Marks the root of a rim template with the rim model's id.
class Rims : public Component {
public:
    int Id = 0;
};

class CarRims : public Component {
public:
    Ref<LODGroup> lodGroup;
    std::vector<Ref<GameObject>> wheelPositions;  // one per wheel, in the car's wheel order
    std::vector<Ref<MeshRenderer>> renderers;     // of detail level 0
    std::vector<LOD> lods;
    std::vector<Ref<GameObject>> currentRims;

    // "Rims/Car_Wheel_" and the id with at least two digits.
    static std::string TemplatePath(int id);

    void SetRims(int id);
    void CleanWheels();
    void AddNewWheels(int id);
    void DeleteLodsOfWheels();
    void AddLodsOfWheels();

    void Awake() override;
};

}  // namespace crumple
