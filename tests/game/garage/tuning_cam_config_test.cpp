// The tuning rig of the game's cars: every model carries its close-up anchors, a hood on a
// hinge and its exhausts; staging opens the hood (the same angle however often), turns the
// front wheels, lights the exhausts, and the garage camera glides to an anchor.
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/car_catalog.h"
#include "game/garage/tuning_cam_config.h"
#include "game/garage/tuning_camera_move.h"
#include "platform/vehicle.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

// The angle in degrees of the single turn that leads from a to b, without a sign. q and -q are the
// same rotation, hence the absolute dot product. Rounding can push it just above 1, where acos
// gives NaN, hence the min. A dot of 0.7071 gives 90 degrees.
float AngleBetween(Quaternion a, Quaternion b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(1.0f, dot)) * kRad2Deg;
}

class TuningCam : public CarsTest {
protected:
    // A car on the arena, settled.
    TuningCamConfig& Staged(const std::string& name = "L04") {
        // The arena comes first so that the car has ground to fall on. It starts half a unit up
        // and gets 60 frames to come to rest, so its own movement does not disturb what is
        // measured.
        Arena();
        car = Car(name, {0, 0.5f, 0});
        Frames(60);
        config = car->GetComponent<TuningCamConfig>();
        EXPECT_TRUE(config);
        return *config;
    }
    // The height, in the car's own space, of a point one unit ahead of the hood's origin. It rises
    // when the hood opens, and a car that leans or stands elsewhere does not change it.
    float HoodFrontY() const { return car->transform().InverseTransformPoint(Hood().position() + Hood().forward()).y; }
    // Relies on the hood being the first child of the hinge, which the catalog test below checks
    // for each model.
    Transform& Hood() const { return *config->HoodJoint->transform().children().front(); }

    // Both are null until Staged() has run, so the helpers above must not be called before it.
    GameObject* car = nullptr;
    TuningCamConfig* config = nullptr;
};

TEST_F(TuningCam, EveryCarModelCarriesItsAnchorsHoodHingeAndExhausts) {
    Arena();
    // Walks the catalog itself, so a newly added car is checked without touching this test.
    for (const CarEntry& entry : CarCatalog::All()) {
        const std::string& name = entry.name;
        GameObject* c = Car(name);
        ASSERT_TRUE(c) << name;
        auto* tuning = c->GetComponent<TuningCamConfig>();
        ASSERT_TRUE(tuning) << name;
        // Pointers to the fields, so that one loop can cover the five anchors without copying
        // them.
        for (const Ref<GameObject>* anchor : {&tuning->EngineCam, &tuning->ControlCam, &tuning->DurabilityCam,
                                              &tuning->NitroCam, &tuning->DisksCam}) {
            ASSERT_TRUE(*anchor) << name;
            EXPECT_TRUE((*anchor)->transform().IsChildOf(c->transform())) << name << ": moves with the car";
        }
        ASSERT_TRUE(tuning->HoodJoint) << name;
        EXPECT_EQ(tuning->HoodJoint->transform().children().front()->gameObject().name, "frontHood") << name;
        // The sign is left open, since a hinge may turn either way. That is why the staging test
        // compares with the absolute value.
        EXPECT_NE(tuning->HoodAngle, 0) << name;
        EXPECT_TRUE(tuning->LeftWheelJoint && tuning->RightWheelJoint) << name;
        EXPECT_FALSE(c->GetComponentsInChildren<VehicleExhaust>().empty()) << name;
    }
}

TEST_F(TuningCam, TheEngineStagingOpensTheHoodToOneAngleAndClosingPutsItBack) {
    TuningCamConfig& tuning = Staged();
    // Taken before any staging, as this is the rotation that closing has to restore.
    Quaternion rest = tuning.HoodJoint->transform().localRotation;
    float closedFront = HoodFrontY();
    // The first argument opens the hood and the second lights the exhausts, as the nitro test
    // shows.
    tuning.SetupTuning(true, false, true, false);
    Frames(200);  // 3 s and a little
    Quaternion open = tuning.HoodJoint->transform().localRotation;
    EXPECT_NEAR(AngleBetween(rest, open), std::fabs(tuning.HoodAngle), 0.5f);
    EXPECT_GT(HoodFrontY(), closedFront + 0.3f) << "the front edge lifts";
    // Buying a level stages the engine again: the hood stays where it is.
    tuning.SetupTuning(true, false, true, false);
    // If staging added HoodAngle to the current rotation, or began again from the closed hood, the
    // hinge would have moved by now.
    Frames(30);
    EXPECT_LT(AngleBetween(tuning.HoodJoint->transform().localRotation, open), 0.5f);
    tuning.SetupTuning(false, false, true, true);
    Frames(200);
    EXPECT_LT(AngleBetween(tuning.HoodJoint->transform().localRotation, rest), 0.5f);
}

// Additional hood parts move along with the main hinge. Once that is gone, RotateHood has to leave
// them alone too.
TEST_F(TuningCam, ACarWithoutAHoodHingeMovesNoHoodPart) {
    TuningCamConfig& tuning = Staged();
    GameObject* flap = GameObject::Create("Flap", &car->transform());
    // The joint with its angle and its rest rotation go into two separate lists, so a joint added
    // by hand needs an entry in both.
    tuning.AdditionalHoodJoints.push_back({flap, 40});
    tuning.defaultAdditionalHoodJoints.push_back(flap->transform().localRotation);
    Quaternion hood = tuning.HoodJoint->transform().localRotation;
    // Kept as a plain pointer before the reference is cleared, since the hinge still exists and
    // its rotation is read at the end.
    GameObject* hinge = tuning.HoodJoint.get();
    tuning.HoodJoint = nullptr;
    tuning.RotateHood(true);
    Frames(200);
    EXPECT_LT(AngleBetween(flap->transform().localRotation, Quaternion{}), 0.01f);
    EXPECT_LT(AngleBetween(hinge->transform().localRotation, hood), 0.01f);
}

TEST_F(TuningCam, TheFrontWheelsTurnToShowTheRimsAndStraightenAgain) {
    TuningCamConfig& tuning = Staged();
    // The wheel's heading relative to the car: 0 is straight ahead, and a forward of x 0.5, z 0.87
    // gives about 30 degrees. Measured in the car's space, so the way the car faces does not
    // matter.
    auto yawOf = [this](const char* model) {
        Transform& wheel = GameObject::FindByPath(std::string(car->name) + "/" + model)->transform();
        Vector3 forward = car->transform().InverseTransformDirection(wheel.forward());
        return std::atan2(forward.x, forward.z) * kRad2Deg;
    };
    tuning.RotateWheel(true);
    Frames(10);
    // The direction of the turn is left open, so just its size is compared.
    EXPECT_NEAR(std::fabs(yawOf("WheelModel_FL")), tuning.WheelAngle, 1);
    EXPECT_NEAR(std::fabs(yawOf("WheelModel_FR")), tuning.WheelAngle, 1);
    EXPECT_NEAR(yawOf("WheelModel_RL"), 0, 1) << "the rear wheels stay straight";
    tuning.RotateWheel(false);
    Frames(10);
    EXPECT_NEAR(yawOf("WheelModel_FL"), 0, 1);
}

TEST_F(TuningCam, TheNitroStagingLightsEveryExhaust) {
    TuningCamConfig& tuning = Staged("Camaro");
    // With a single exhaust the loops below could not tell "every" from "the first".
    ASSERT_GE(tuning.exhaustParts.size(), 2u) << "a long car has twin pipes";
    tuning.SetupTuning(false, true, true, false);
    Frames(5);
    for (const Ref<VehicleExhaust>& exhaust : tuning.exhaustParts) {
        // previewFlames is the request made by the staging, flaming() is what the exhaust does a
        // few frames later. Both are checked so that a request without effect is noticed.
        EXPECT_TRUE(exhaust->previewFlames);
        EXPECT_TRUE(exhaust->flaming());
    }
    tuning.SetupTuning(false, false, true, false);
    Frames(5);
    for (const Ref<VehicleExhaust>& exhaust : tuning.exhaustParts) EXPECT_FALSE(exhaust->flaming());
}

TEST_F(TuningCam, TheGarageCameraGlidesToAnAnchorAndStaysThere) {
    TuningCamConfig& tuning = Staged();
    GameObject* cameraObject = GameObject::Create("MainCamera");
    auto* camera = cameraObject->AddComponent<ShowroomCamera>();
    camera->target = car;
    Frames(2);
    // Fetching the anchor already switches the orbiting off, before any move begins. Otherwise the
    // orbit and the glide would both be setting the camera's position.
    GameObject* anchor = tuning.GetEngineCam();
    EXPECT_FALSE(camera->enabled()) << "the player's drags do not orbit it at a close-up";
    TuningCameraMove::MoveTo(anchor);
    Frames(30);
    float halfway = Vector3::Distance(cameraObject->transform().position(), anchor->transform().position());
    EXPECT_GT(halfway, 0.05f) << "it glides, it does not jump";
    Frames(60);
    EXPECT_LT(Vector3::Distance(cameraObject->transform().position(), anchor->transform().position()), 1e-3f);
    EXPECT_LT(AngleBetween(cameraObject->transform().rotation(), anchor->transform().rotation()), 0.1f);
    // Another 60 frames after the arrival, in case something pulls the camera back towards its
    // orbit around the target.
    Frames(60);
    EXPECT_LT(Vector3::Distance(cameraObject->transform().position(), anchor->transform().position()), 1e-3f);
}

}  // namespace
}  // namespace crumple::test
