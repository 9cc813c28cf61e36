/*
 * Builds the cars of the catalog and checks that each comes out complete and can be driven. One
 * test compares each car's shell, collider, lights, wheels and stats with its catalog entry and
 * hands the hinged parts to a shared helper. The others look at the names of the online templates,
 * the change of detail level as the camera moves away, and a side-by-side run over 100 m and back
 * to rest. The fixture sets up the arena first, so a test only has to place its cars and step
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/body_style.h"
#include "game/content/car_catalog.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/car_body.h"
#include "game/vehicle/car_rims.h"
#include "game/vehicle/lod_group.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

using K = GameConstants;

class CarModelsTest : public CarsTest {
protected:
    // Runs before each test body, so no test here calls Arena() itself. The base class's SetUp is
    // not called from here.
    void SetUp() override { Arena(); }
};

// The eight body parts of a four-door body; two-door bodies have no back doors.
const char* const kSlots[] = {"frontBamper", "backBamper", "frontHood",   "backHood",
                              "rightDoor",   "leftDoor",   "leftBackDoor", "rightBackDoor"};

// An ASSERT in here returns from this helper only: a missing part ends the remaining part checks,
// while the calling test carries on with the same car.
void ExpectPartsFit(const CarEntry& entry, const CarBody& body) {
    bool fourDoors = ProfileOf(entry.bodyStyle).fourDoors;
    // kSlots lists eight names, two of them back doors, hence 8 or 6. The count also catches a
    // part under a name that kSlots does not have.
    EXPECT_EQ(body.parts.size(), fourDoors ? 8u : 6u);
    for (const char* slot : kSlots) {
        const CarBodyPart* part = body.Part(slot);
        // Matches leftBackDoor and rightBackDoor only. backBamper and backHood do not contain the
        // text, so they stay required on a two-door body.
        bool backDoor = std::string(slot).find("BackDoor") != std::string::npos;
        if (backDoor && !fourDoors) {
            EXPECT_EQ(part, nullptr) << slot;
            continue;
        }
        ASSERT_NE(part, nullptr) << slot;
        GameObject& go = *part->object;
        EXPECT_EQ(go.layer, Layers::kCarParts) << slot;
        const Mesh& mesh = *go.GetComponent<MeshFilter>()->sharedMesh;
        EXPECT_GE(mesh.vertices.size(), 100u) << slot;
        // The hinge sits on the part's edge, turns about a unit axis, and rests at 0.
        Bounds b = mesh.bounds();
        // The slack of 0.05 on each axis lets an anchor lying right on the face, or just off it
        // through rounding, still count as inside.
        b.extents += Vector3{0.05f, 0.05f, 0.05f};
        EXPECT_TRUE(b.Contains(part->Anchor)) << slot;
        EXPECT_NEAR(part->Axis.magnitude(), 1, 1e-5f) << slot;
        EXPECT_LE(part->MinLimit, 0) << slot;
        EXPECT_GE(part->MaxLimit, 0) << slot;
        // With the two checks above, rest lies within the range and the range is wider than 20:
        // limits of 0 and 60 pass, 0 and 20 do not.
        EXPECT_GT(part->MaxLimit - part->MinLimit, 20) << slot;
        auto* collider = go.GetComponent<BoxCollider>();
        ASSERT_NE(collider, nullptr) << slot;
        EXPECT_FALSE(collider->enabled()) << slot;  // off until the part swings loose
    }
    // Part() is used unchecked from here on because the loop has already returned if one of these
    // three slots, required on both body styles, was missing.
    EXPECT_EQ(body.Part("frontBamper")->connectedLights.size(), 2u);
    EXPECT_EQ(body.Part("backBamper")->connectedLights.size(), 2u);
    EXPECT_FALSE(body.Part("rightDoor")->connectedWindows.empty());
}

TEST_F(CarModelsTest, EveryCarBuildsWithItsPieces) {
    for (const CarEntry& entry : CarCatalog::All()) {
        SCOPED_TRACE(entry.name);
        GameObject* car = Car(entry.name);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->name, entry.name);
        auto* body = car->GetComponent<CarBody>();
        ASSERT_NE(body, nullptr);
        // The shell has to be the first entry of meshes; the detail level test relies on the same
        // order.
        const Mesh& shell = *body->meshes.front()->sharedMesh;
        EXPECT_GE(shell.vertices.size(), 2000u);
        EXPECT_LE(shell.vertices.size(), 6000u);
        EXPECT_TRUE(shell.isDynamic());
        Bounds size = shell.bounds();
        EXPECT_NEAR(size.size().z, entry.size.z, 0.05f);
        EXPECT_NEAR(size.size().x, entry.size.x, 0.05f);
        // Height is taken from the top of the box, not from its full extent, so the entry's y is
        // measured from the mesh origin and a gap below the shell counts towards it.
        EXPECT_NEAR(size.max().y, entry.size.y, 0.05f);
        ASSERT_EQ(body->colliders.size(), 1u);
        EXPECT_TRUE(body->colliders.front()->convex);
        ExpectPartsFit(entry, *body);
        EXPECT_GE(body->windows.size(), 4u);
        EXPECT_EQ(body->lights.size(), 4u);
        EXPECT_EQ(body->wheelModels.size(), 4u);
        EXPECT_EQ(car->GetComponentInChildren<CarRims>(true)->wheelPositions.size(), 4u);
        EXPECT_EQ(car->GetComponent<LODGroup>()->lodCount(), 2);
        ASSERT_TRUE(body->ejectedDriver);
        EXPECT_FALSE(body->ejectedDriver->activeSelf());
        EXPECT_NE(body->ejectedDriver->transform().Find("Hips")->gameObject().GetComponent<Rigidbody>(), nullptr);
        EXPECT_FLOAT_EQ(car->GetComponent<Rigidbody>()->mass, entry.mass);
        auto* stats = car->GetComponent<CarStats>();
        EXPECT_EQ(stats->CarName, entry.name);
        EXPECT_FLOAT_EQ(stats->CarCost, entry.price);
        EXPECT_EQ(car->GetComponent<VehicleController>()->wheels().size(), 4u);
        Destroy(car);
        // One car at a time: the frame lets the removal take effect before the next car is built.
        Frames(1);
    }
}

TEST_F(CarModelsTest, OnlineTemplatesCarryTheirOwnName) {
    // Walks the table in GameConstants, not CarCatalog, so a car listed there without an online
    // template fails by name.
    for (const auto& car : K::Cars) {
        EXPECT_TRUE(Assets::HasTemplate("Netplay Vehicles/" + car.carName + " Netplay")) << car.carName;
    }
    GameObject* online = Assets::Instantiate("Netplay Vehicles/HUNTER Netplay");
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->name, "HUNTER Netplay");
    // The object keeps the suffix of its template, but the stats must hold the plain car name.
    EXPECT_EQ(online->GetComponent<CarStats>()->CarName, "HUNTER");
}

TEST_F(CarModelsTest, TheFarLevelTakesOverWithDistance) {
    GameObject* cam = GameObject::Create("MainCamera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().localPosition = {0, 1.5f, -8};
    GameObject* car = Car("Golf");
    auto* lod = car->GetComponent<LODGroup>();
    Frames(2);
    EXPECT_EQ(lod->currentLod(), 0);
    auto* body = car->GetComponent<CarBody>();
    EXPECT_TRUE(body->meshes.front()->GetComponent<MeshRenderer>()->enabled());
    cam->transform().localPosition = {0, 1.5f, -150};
    Frames(1);
    EXPECT_EQ(lod->currentLod(), 1);
    // The shell's own renderer has to go off at the far level, or both levels would be drawn at
    // once.
    EXPECT_FALSE(body->meshes.front()->GetComponent<MeshRenderer>()->enabled());
    cam->transform().localPosition = {0, 1.5f, -5000};
    Frames(1);
    // A car has two levels, 0 and 1, so -1 means that neither is shown at this distance.
    EXPECT_EQ(lod->currentLod(), -1);
}

// Every car, each in its own lane: full throttle until it has covered 100 m, then the brake
// until it stands still.
TEST_F(CarModelsTest, EveryCarDrivesAHundredMetresAndStops) {
    struct Run {
        const CarEntry* entry;
        VehicleController* car;
        Vector3 start;
        bool braking = false, stopped = false;
        // The loop frame at which the car passed 100 m. It stays 0 for a car that never does,
        // which would pass the time limit below, so braking is checked as well.
        int framesToGo = 0;
    };
    std::vector<Run> runs;
    // Centres the lanes, 6 apart, around x = 0: ten entries would start at -30 and end at 24.
    float x = -6.0f * float(CarCatalog::All().size()) / 2;
    for (const CarEntry& entry : CarCatalog::All()) {
        GameObject* go = Car(entry.name, {x, 0.1f, 0});
        x += 6;
        auto* car = go->GetComponent<VehicleController>();
        car->StartEngine();
        runs.push_back({&entry, car, go->transform().position()});
    }
    Frames(30);  // settle on the springs
    // Throttle goes on for all cars together after settling, so frame 0 of the loop is the same
    // starting point for each.
    for (Run& r : runs) r.car->input.throttle = 1;
    // At 60 frames a second this allows 40 s for the run and the stop together; the loop leaves
    // early once all cars stand.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        bool all = true;
        for (Run& r : runs) {
            Vector3 moved = r.car->transform().position() - r.start;
            if (!r.braking && moved.z >= 100) {
                r.braking = true;
                r.framesToGo = frame;
                // Clears the throttle before braking. The braking flag makes this happen once, at
                // the crossing.
                r.car->input = {};
                r.car->input.brake = 1;
            }
            // Only a braking car can count as stopped; otherwise every car would qualify while
            // still standing at the start.
            if (r.braking && !r.stopped && r.car->speed() < 0.5f) {
                r.stopped = true;
                r.car->input = {};
            }
            all = all && r.stopped;
        }
        if (all) break;
        Frames(1);
    }
    for (const Run& r : runs) {
        SCOPED_TRACE(r.entry->name);
        EXPECT_TRUE(r.braking) << "never covered 100 m";
        EXPECT_TRUE(r.stopped) << "never stopped";
        EXPECT_LT(r.framesToGo, 60 * 15);  // even the slowest car covers 100 m in 15 s
        Vector3 moved = r.car->transform().position() - r.start;
        // Half the lane spacing, measured after the stop, so drift under braking counts too.
        EXPECT_LT(std::fabs(moved.x), 3) << "kept to its lane";
        // An up vector with y above 0.95 means a tilt of less than about 18 degrees.
        EXPECT_GT(r.car->transform().up().y, 0.95f) << "stayed on its wheels";
    }
}

}  // namespace
}  // namespace crumple::test
