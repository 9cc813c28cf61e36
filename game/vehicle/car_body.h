#pragma once
// What a car model is made of, as its template built it: the deforming body and collision
// meshes, the shared body material, the detachable body parts with their hinges, the window
// panes, the lamps, the wheel models and the driver figures. The damage, parts and wreck
// components of the car find their pieces here.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace crumple {

// A body part that can swing on a hinge and come off.
struct CarBodyPart {
    std::string slot;  // frontBamper, frontHood, backBamper, backHood, rightDoor, ...
    Ref<GameObject> object;
    bool useJoint = true;
    Vector3 Anchor{};  // in the part's own frame
    Vector3 Axis{};
    float MinLimit = 0, MaxLimit = 0;  // degrees of swing while swaying
    bool useColliderOnSway = false;
    std::vector<Ref<GameObject>> connectedWindows;
    std::vector<Ref<GameObject>> connectedLights;
};

class CarBody : public Component {
public:
    std::vector<Ref<MeshFilter>> meshes;        // body meshes that dent
    std::vector<Ref<MeshCollider>> colliders;   // collision meshes that dent
    std::vector<Ref<GameObject>> nodes;         // attached pieces that move with dents
    std::shared_ptr<Material> bodyMaterial;     // the paint of this car
    std::vector<CarBodyPart> parts;             // in the order of the parts list
    std::vector<Ref<GameObject>> windows;       // every pane, on parts or on the body
    std::vector<Ref<GameObject>> lights;        // head, tail and brake lamps
    std::vector<Ref<GameObject>> wheelModels;   // in the controller's wheel order
    Ref<GameObject> driver;                     // the seated figure
    Ref<GameObject> ejectedDriver;              // the ragdoll, hidden until thrown out

    const CarBodyPart* Part(std::string_view slot) const;
};

}  // namespace crumple
