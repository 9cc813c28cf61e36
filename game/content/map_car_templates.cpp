/*
 * Registers the police car and a traffic version of the game's cars. Both kinds go through Build,
 * which looks up the catalogue entry, tags the car "AI" and hands BuildCarModel a dress callback
 * that adds what sets the kind apart. For police that is a livery, a blinking light bar and the
 * driving components; for traffic it is a single component. Nothing is built until a template's
 * callback runs.
 */
#include "game/content/map_car_templates.h"

#include <memory>

#include "game/content/body_shape.h"
#include "game/content/car_model_builder.h"
#include "game/modes/light_blink.h"
#include "game/modes/police_car.h"
#include "game/modes/police_siren.h"
#include "game/modes/traffic_car.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/car_body.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

constexpr Color kPoliceWhite{0.92f, 0.93f, 0.95f, 1};
constexpr Color kPoliceNavy{0.05f, 0.08f, 0.2f, 1};
constexpr float kPoliceDetection = 40;  // metres; the map's container may set its own
constexpr float kBlinkTime = 0.25f;

std::shared_ptr<Material> Look(const char* name, Color color, Material::Shading shading) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->shading = shading;
    m->smoothness = shading == Material::Shading::Lit ? 0.6f : 0;
    return m;
}

GameObject* Box(const char* name, Transform& parent, Vector3 at, Vector3 size, const std::shared_ptr<Material>& look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = at;
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

// The highest point of the roof line, where the light bar sits.
Vector3 RoofTop(const BodyShape& shape) {
    // Samples the top line in steps of 0.02 and keeps the first highest point, so on a level roof
    // the bar sits at the rear end of the level stretch. If no sample is above zero, the answer is
    // the middle of the car at height 0.
    float bestT = 0.5f, bestY = 0;
    for (float t = 0.2f; t <= 0.8f; t += 0.02f) {
        if (shape.Top(t) > bestY) bestY = shape.Top(t), bestT = t;
    }
    return {0, bestY, shape.Z(bestT)};
}

// White body, navy doors.
void PaintLivery(CarBody& body) {
    // The body material is changed in place, so all pieces that share it turn white together. The
    // doors are given another material instead, since recolouring theirs could change the rest of
    // the body too.
    body.bodyMaterial->color = kPoliceWhite;
    auto doors = Look("PoliceDoors", kPoliceNavy, Material::Shading::Lit);
    for (const CarBodyPart& part : body.parts) {
        if (part.slot.find("Door") == std::string::npos || !part.object) continue;
        if (auto* r = part.object->GetComponent<MeshRenderer>()) r->sharedMaterial = doors;
    }
}

// A bar across the roof with a red and a blue lamp that blink in turn over dark lenses.
void AddLightBar(GameObject& car, const BodyShape& shape) {
    GameObject* siren = GameObject::Create("PoliceSiren", &car.transform());
    siren->transform().localPosition = RoofTop(shape) + Vector3{0, 0.02f, 0};
    float width = 0.55f * shape.width;
    auto trim = Look("LightBar", {0.12f, 0.12f, 0.13f, 1}, Material::Shading::Lit);
    auto lens = Look("LightBarLens", {0.15f, 0.15f, 0.2f, 1}, Material::Shading::Lit);
    Box("Base", siren->transform(), {0, 0.03f, 0}, {width, 0.06f, 0.3f}, trim);
    float half = 0.25f * width;
    Box("LensLeft", siren->transform(), {-half, 0.1f, 0}, {0.45f * width, 0.09f, 0.24f}, lens);
    Box("LensRight", siren->transform(), {half, 0.1f, 0}, {0.45f * width, 0.09f, 0.24f}, lens);
    // The lamps share the lenses' centres but are slightly larger, so a lit lamp hides its dark
    // lens and a hidden one reveals it. On a car 1.8 wide the bar is 0.99, a lens 0.4455 and a
    // lamp 0.4554 across; at equal sizes the faces would flicker.
    GameObject* red = Box("RedLamp", siren->transform(), {-half, 0.1f, 0}, {0.46f * width, 0.1f, 0.25f},
                          Look("SirenRed", {1, 0.08f, 0.05f, 1}, Material::Shading::Unlit));
    GameObject* blue = Box("BlueLamp", siren->transform(), {half, 0.1f, 0}, {0.46f * width, 0.1f, 0.25f},
                           Look("SirenBlue", {0.1f, 0.3f, 1, 1}, Material::Shading::Unlit));
    auto* blink = siren->AddComponent<lightBlink>();
    blink->blinkTime = kBlinkTime;
    blink->alternateBlink = true;
    blink->blinkLight = {red, blue};
    siren->AddComponent<PoliceSiren>();
}

// Runs as the dress callback, on a finished car that hasn't woken yet, so the detection radius is
// in place before the driver starts.
void DressPolice(GameObject& car, const BodyShape& shape, CarBody& body) {
    car.name = "PoliceCar";
    PaintLivery(body);
    AddLightBar(car, shape);
    auto* driver = car.AddComponent<AiDriver>();
    driver->detectorRadius = kPoliceDetection;
    car.AddComponent<PoliceCar>();
}

// A catalogue car driven by someone else, dressed for its part.
GameObject* Build(const std::string& name, decltype(CarModelOptions::dress) dress) {
    // An unknown name is logged and answered with null, before the dress callback is ever used.
    const CarEntry* entry = CarCatalog::Find(name);
    if (!entry) {
        Log::Error("cars: no entry for \"" + name + "\"");
        return nullptr;
    }
    CarModelOptions options;
    options.tag = "AI";
    options.dress = std::move(dress);
    return BuildCarModel(*entry, options);
}

}  // namespace

void SpecialCarTemplates::Register() {
    Assets::RegisterTemplate(kPolice, [] { return Build(kPoliceModel, DressPolice); });
    for (const GameConstants::CarConstants& car : GameConstants::Cars) {
        const std::string name = car.carName;
        // The name is copied into the callback because it outlives this turn of the loop.
        Assets::RegisterTemplate(Traffic(name), [name] {
            return Build(name, [](GameObject& c, const BodyShape&, CarBody&) { c.AddComponent<TrafficCar>(); });
        });
    }
}

}  // namespace crumple
