#include "game/content/car_model_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/content/body_shape.h"
#include "game/content/car_body_parts.h"
#include "game/content/car_materials.h"
#include "game/content/car_tuning_rig.h"
#include "game/content/car_wheels.h"
#include "game/content/driver_figure.h"
#include "game/vehicle/camera_config.h"
#include "game/vehicle/car_body.h"
#include "game/vehicle/car_damage_setup.h"
#include "game/vehicle/car_maneken.h"
#include "game/vehicle/car_rims.h"
#include "game/vehicle/car_stats.h"
#include "game/vehicle/lod_group.h"
#include "game/vehicle/merged_detail_level.h"
#include "game/vehicle/paint_data.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

// Detail of the meshes: the body dents believably at a few thousand vertices.
constexpr int kBodyStations = 60, kBodyAround = 44;
constexpr int kColliderStations = 14, kColliderAround = 12;
constexpr int kFarStations = 16, kFarAround = 12;
constexpr float kNearLodHeight = 0.1f;    // share of the screen's height
constexpr float kFarLodHeight = 0.004f;
constexpr float kMergedBelowHeight = 0.3f;  // the near level drawn merged below this height

struct Grip {
    float front, rear, downForce;
};

Grip GripOf(BodyStyle style) {
    switch (style) {
        case BodyStyle::Sports:
        case BodyStyle::Roadster: return {2.6f, 2.45f, 3.0f};
        case BodyStyle::Coupe: return {2.5f, 2.3f, 2.0f};
        case BodyStyle::Muscle: return {2.4f, 2.1f, 1.5f};  // tail-happy
        case BodyStyle::Suv: return {2.3f, 2.15f, 1.5f};
        case BodyStyle::Pickup:
        case BodyStyle::Van: return {2.2f, 2.05f, 1.5f};
        default: return {2.4f, 2.25f, 1.5f};
    }
}

GameObject* MeshChild(const char* name, GameObject& parent, std::shared_ptr<Mesh> mesh,
                      const std::shared_ptr<Material>& look) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

// The collision hull's underside sits this far above the drawn body's lowest point. Low cars
// squat under full throttle, and a car taking the foot of a ramp fast bottoms out its
// suspension; a hull down to the sill would scrape the road or the ramp, and every scrape would
// count as an impact at the car's full speed and dent the hull lopsided.
constexpr float kHullGroundClearance = 0.2f;
// Beyond the axles the underside rises at this angle, so that the overhangs clear the foot of
// a ramp, its lip as the car leaves it and the road on a landing that is not quite level: each
// of those would otherwise hit the body as hard as a wall. Where a thin nose or tail lies below
// that line the hull's end rises above the drawn body: the hull is convex, so its lowest point
// there decides how steeply the whole overhang rises.
constexpr float kOverhangAngleDeg = 25;

float UndersideFloor(float z, float bottom, const BodyShape& shape) {
    float overhang = std::max({0.0f, z - shape.frontAxleZ, shape.rearAxleZ - z});
    return bottom + kHullGroundClearance + overhang * std::tan(kOverhangAngleDeg * kDeg2Rad);
}

void RaiseUnderside(Mesh& hull, const BodyShape& shape) {
    float bottom = std::numeric_limits<float>::max();
    for (const Vector3& v : hull.vertices) bottom = std::min(bottom, v.y);
    for (Vector3& v : hull.vertices) v.y = std::max(v.y, UndersideFloor(v.z, bottom, shape));
    hull.RecalculateBounds();
}

void AddBody(const BodyShape& shape, GameObject& car, const CarMaterials& looks, CarBody& body) {
    std::shared_ptr<Mesh> mesh = shape.Loft("Body", kBodyStations, kBodyAround);
    mesh->MarkDynamic();
    body.meshes.insert(body.meshes.begin(), MeshChild("Body", car, mesh, looks.body)->GetComponent<MeshFilter>());

    GameObject* hull = GameObject::Create("BodyCollider", &car.transform());
    auto* collider = hull->AddComponent<MeshCollider>();
    collider->convex = true;
    std::shared_ptr<Mesh> hullMesh = shape.Loft("BodyCollider", kColliderStations, kColliderAround);
    RaiseUnderside(*hullMesh, shape);
    hullMesh->MarkDynamic();
    collider->setSharedMesh(hullMesh);
    body.colliders.push_back(collider);
}

// Level 0: everything drawn close up but the far body; level 1: the far body and tyres.
void AddLevelsOfDetail(const BodyShape& shape, GameObject& car, const CarMaterials& looks, CarBody& body) {
    GameObject* far = MeshChild("LOD1", car, shape.Loft("BodyFar", kFarStations, kFarAround), looks.body);
    LOD near{kNearLodHeight, {}}, distant{kFarLodHeight, {}};
    distant.renderers.push_back(far->GetComponent<MeshRenderer>());
    for (MeshRenderer* r : car.GetComponentsInChildren<MeshRenderer>(true)) {
        if (&r->gameObject() == far || r->transform().IsChildOf(body.ejectedDriver->transform())) continue;
        near.renderers.push_back(r);
    }
    for (const Ref<GameObject>& wheel : body.wheelModels) {
        distant.renderers.push_back(wheel->GetComponent<MeshRenderer>());
    }
    car.AddComponent<LODGroup>()->SetLODs({near, distant});
    // Between the two, the still pieces merged by material; the wheels spin and steer apart.
    auto* middle = car.AddComponent<MergedDetailLevel>();
    middle->belowHeight = kMergedBelowHeight;
    for (const Ref<GameObject>& wheel : body.wheelModels) middle->apart.push_back(wheel);
}

// Glass and lamps lie within the shadow of the shell round them (and glass lets the light
// through), so they are left out of the shadow map: a car's shadow draws are its shell, its
// parts and its tyres.
void ShadowsFromTheShell(GameObject& car, const CarMaterials& looks) {
    for (MeshRenderer* r : car.GetComponentsInChildren<MeshRenderer>(true)) {
        const Material* m = r->sharedMaterial.get();
        if (m == looks.glass.get() || m == looks.headLamp.get() || m == looks.tailLamp.get()) r->castShadows = false;
    }
}

void AddController(const CarEntry& entry, const BodyShape& shape, GameObject& car) {
    auto* rb = car.AddComponent<Rigidbody>();
    rb->mass = entry.mass;
    rb->angularDrag = 0.1f;
    rb->setCenterOfMass({0, shape.profile.clearance + 0.2f, 0.5f * (shape.frontAxleZ + shape.rearAxleZ)});
    auto* c = car.AddComponent<VehicleController>();
    Grip grip = GripOf(entry.bodyStyle);
    c->driveWheels = entry.driveWheels;
    c->frontGrip = grip.front;
    c->rearGrip = grip.rear;
    c->downForce = grip.downForce;
    c->brakeForce = entry.mass * 5.5f;
    c->handbrakeForce = entry.mass * 6.5f;
    for (Axle axle : {Axle::Front, Axle::Rear}) c->SetSuspensionSpringForce(axle, entry.mass * 32);
    // Speed, torque, nitro and steering come from the car's stats (CarStats).
}

void AddStats(const CarEntry& entry, GameObject& car) {
    auto* s = car.AddComponent<CarStats>();
    s->CarName = entry.name;
    s->CarModel = entry.model;
    s->CarCost = entry.price;
    s->LevelRequired = entry.levelRequired;
    s->OriginalEngineValue = entry.engine;
    s->OriginalNitroValue = entry.nitro;
    s->OriginalControlValue = entry.control;
    s->OriginalDurabilityValue = entry.durability;
    s->DefaultPaintId = entry.defaultPaintId;
    s->DefaultRimsId = entry.defaultRimsId;
    s->CurrentRimsId = entry.defaultRimsId;
    s->TestDriveAvailable = entry.testDriveAvailable;
    s->OpenWithReview = entry.openWithReview;
}

void AddCameraAndDriver(const BodyShape& shape, GameObject& car, const CarBody& body) {
    auto* cam = car.AddComponent<CameraConfig>();
    cam->distance = 3.5f + 0.6f * shape.length;
    cam->height = 1.0f + 0.6f * shape.height;
    auto* maneken = car.AddComponent<CarManeken>();
    maneken->Maneken = body.driver;
    maneken->EjectManeken = body.ejectedDriver;
    // The seated figure starts hidden and shows once the car is live.
    body.driver->SetActive(false);
    car.AddComponent<CarManekenLoad>()->Manekens = {body.driver};
}

}  // namespace

GameObject* BuildCarModel(const CarEntry& entry, CarModelOptions options) {
    GameObject* car = GameObject::Create(options.netplay ? entry.name + " Netplay" : entry.name);
    car->tag = options.tag;
    // Built inactive: the components wake once the whole tree and their settings are in place.
    car->SetActive(false);
    BodyShape shape(entry);
    CarMaterials looks = CarMaterials::ForCar(PaintData::GetPaintColorById(entry.defaultPaintId).value_or(Color::white()));

    auto* body = car->AddComponent<CarBody>();
    body->bodyMaterial = looks.body;
    AddBody(shape, *car, looks, *body);
    BuildBodyParts(shape, *car, looks, *body);
    auto* rims = GameObject::Create("CarRims", &car->transform())->AddComponent<CarRims>();
    BuildWheels(shape, *car, looks, *body, *rims);
    BuildTuningRig(shape, *car, *body);
    BuildDriverFigures(shape, *car, looks, *body);
    AddLevelsOfDetail(shape, *car, looks, *body);
    ShadowsFromTheShell(*car, looks);
    AddController(entry, shape, *car);
    AddStats(entry, *car);
    AddCameraAndDriver(shape, *car, *body);
    // Damage: hit points, dents, detachable parts, windows, wreck effects (game/vehicle).
    AddCarDamage(*car, *body, {shape.length, shape.height});
    if (options.dress) options.dress(*car, shape, *body);
    car->SetActive(true);
    return car;
}

}  // namespace crumple
