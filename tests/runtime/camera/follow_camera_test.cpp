/*
 * Drives the follow camera frame by frame around a car that stands still unless a test moves it,
 * and measures where the camera ends up and what it looks at. SetUp builds the car, the camera and
 * the follow component in a fresh scene. A test then sets a mode or a distance, runs frames so
 * that the camera takes its place, and compares positions within small tolerances. The cases cover
 * following, walls, first person, watching a subject, orbiting by drag and shaking, along with the
 * plain viewport mapping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        // The scene comes first, because loading one destroys the objects that are not marked
        // persistent. The fixed random seed makes runs repeatable, and the kinematic body keeps
        // physics from moving the car.
        LoadSceneNow("Cameras", [] {});
        Random::InitState(3);
        car = GameObject::Create("car");
        car->AddComponent<Rigidbody>()->isKinematic = true;
        car->AddComponent<BoxCollider>()->size = {2, 1.4f, 4};
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        view = cam->AddComponent<Camera>();
        follow = cam->AddComponent<FollowCamera>();
        follow->target = car;
    }
    Vector3 CamPos() const { return follow->transform().position(); }
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    float LookError(Vector3 point) const {  // angle between the view and the point, degrees
        Vector3 to = (point - CamPos()).normalized();
        return std::acos(std::clamp(Vector3::Dot(to, follow->transform().forward()), -1.0f, 1.0f)) * kRad2Deg;
    }

    GameObject* car = nullptr;
    Camera* view = nullptr;
    FollowCamera* follow = nullptr;
};

TEST_F(CameraTest, MainCameraAndViewportMapping) {
    EXPECT_EQ(Camera::main(), view);
    view->transform().SetPositionAndRotation({0, 0, -10}, Quaternion::identity());
    Vector3 centre = view->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // Half of the 60 degrees lies above the centre line, so at distance 10 the upper edge is at 10
    // * tan 30 = 5.77.
    float top = 10 * std::tan(30 * kDeg2Rad);  // 60 degree field of view
    EXPECT_NEAR(view->WorldToViewportPoint({0, top, 0}).y, 1, 1e-4f);
    Ray ray = view->ViewportPointToRay({0.5f, 1});
    // The ray slants up by 30 degrees, so it needs 10 / cos 30 = 11.55 units to reach the plane 10
    // units ahead.
    EXPECT_NEAR(ray.GetPoint(10 / std::cos(30 * kDeg2Rad)).y, top, 1e-3f);
    view->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ThirdPersonFollowsBehindAndAboveLookingAtTheCar) {
    // The look point is the height times the third argument: 5 * 0.25 = 1.25 above the car. Facing
    // +x, the car has its camera at x = -9.
    follow->SetSmoothFollow(9, 5, 0.25f, false);
    car->transform().localRotation = Quaternion::Euler(0, 90, 0);  // facing +x
    Frames(1);
    EXPECT_NEAR(CamPos().x, -9, 1e-3f);
    EXPECT_NEAR(CamPos().y, 5, 1e-3f);
    EXPECT_LT(LookError(car->transform().position() + Vector3{0, 1.25f, 0}), 0.1f);
    // It eases after a car that moves, and ends up behind it again.
    for (int i = 0; i < 120; ++i) {
        car->transform().Translate({0.3f, 0, 0});
        Frames(1);
    }
    // The car moves 18 units a second, so the camera may trail a little; a band around the
    // distance of 9 is checked, not an exact value.
    Vector3 behind = car->transform().position() - CamPos();
    EXPECT_GT(behind.x, 8);
    EXPECT_LT(behind.x, 12);
}

TEST_F(CameraTest, WallsPullTheCameraIn) {
    follow->SetSmoothFollow(9, 2, 0.5f, true);
    GameObject* wall = GameObject::Create("wall");
    // The wall reaches from z -5.25 to -4.75, between the car and the camera's wanted place at -9.
    // The car's box ends at z -2, so the camera has to stop between the two.
    wall->transform().localPosition = {0, 1, -5};
    wall->AddComponent<BoxCollider>()->size = {10, 10, 0.5f};
    Frames(2);
    EXPECT_GT(CamPos().z, -5);  // in front of the wall, not behind it
    EXPECT_LT(CamPos().z, -2);
    follow->cameraCollisions = false;
    Frames(2);
    EXPECT_NEAR(CamPos().z, -9, 1e-3f);
}

TEST_F(CameraTest, FirstPersonSitsOnTheCarAndToggles) {
    follow->ToggleFirstPerson();
    EXPECT_EQ(follow->mode(), FollowCamera::Mode::FirstPerson);
    car->transform().localRotation = Quaternion::Euler(0, 45, 0);
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(CamPos(), car->transform().TransformPoint(follow->firstPersonOffset)), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(follow->transform().forward(), car->transform().forward()), 1, 1e-4f);
    follow->ToggleFirstPerson();
    EXPECT_EQ(follow->mode(), FollowCamera::Mode::ThirdPerson);
}

TEST_F(CameraTest, LookAtWatchesASubjectUntilStoppedUnlessBlocked) {
    GameObject* wreck = GameObject::Create("wreck");
    wreck->transform().localPosition = {30, 0, 30};
    follow->blockLookAt = true;
    EXPECT_FALSE(follow->LookAt(wreck));
    follow->blockLookAt = false;
    // Starting in first person shows that the end of the look-at restores the earlier mode and
    // does not just fall back to third person.
    follow->ToggleFirstPerson();
    ASSERT_TRUE(follow->LookAt(wreck));
    Frames(2);
    EXPECT_LT(LookError(wreck->transform().position()), 0.1f);
    // The wreck is about 42 units from the car, so the camera has to move near it; the allowed
    // distance is 4 to 15.
    float d = Vector3::Distance(CamPos(), wreck->transform().position());
    EXPECT_GE(d, 4 - 1e-3f);
    EXPECT_LE(d, 15 + 1e-3f);
    follow->StopLookAt();
    EXPECT_EQ(follow->mode(), FollowCamera::Mode::FirstPerson);  // back to where it was
    // A subject that is destroyed ends the look-at by itself.
    follow->LookAt(wreck);
    Destroy(wreck);
    // Destroy takes effect at the end of a frame, so a second frame gives the camera a chance to
    // find its subject gone.
    Frames(2);
    EXPECT_EQ(follow->mode(), FollowCamera::Mode::FirstPerson);
}

TEST_F(CameraTest, DraggingOrbitsOnlyInOrbitMode) {
    follow->SetSmoothFollow(6, 2, 0.5f, false);
    follow->OnDrag({100, 0});
    EXPECT_FLOAT_EQ(follow->orbitYaw, 0);
    follow->SetMode(FollowCamera::Mode::Orbit);
    Frames(1);
    Vector3 before = CamPos();
    follow->OnBeginDrag({0, 0});
    EXPECT_TRUE(follow->dragging());
    // A drag of 300 turns the camera a quarter round, so its z distance from the focus shrinks
    // while the radius stays 6. The focus is 2 * 0.5 = 1 above the car.
    follow->OnDrag({300, 0});  // 90 degrees
    follow->OnEndDrag();
    Frames(1);
    EXPECT_FALSE(follow->dragging());
    Vector3 focus = car->transform().position() + Vector3{0, 1, 0};
    EXPECT_NEAR(Vector3::Distance(CamPos(), focus), 6, 1e-3f);
    EXPECT_LT(std::fabs(CamPos().z - focus.z), std::fabs(before.z - focus.z));  // swung round to the side
}

TEST_F(CameraTest, ShakeJittersThenSettles) {
    follow->SetSmoothFollow(6, 2, 0.5f, false);
    // Lets the camera come to rest first, since this position is the reference for both the jitter
    // and the return.
    Frames(5);
    Vector3 still = CamPos();
    follow->Shake(0.2f, 0.5f);
    Frames(1);
    EXPECT_TRUE(follow->shaking());
    EXPECT_GT(Vector3::Distance(CamPos(), still), 1e-3f);
    // The shake has to end within these two thirds of a second and leave no offset behind in the
    // camera's position.
    Frames(40);
    EXPECT_FALSE(follow->shaking());
    EXPECT_NEAR(Vector3::Distance(CamPos(), still), 0, 1e-4f);
    follow->shakeEnabled = false;
    follow->Shake(1, 1);
    EXPECT_FALSE(follow->shaking());
}

}  // namespace
}  // namespace crumple::test
