// Pipes on their supports and the tower crane whose jib turns.
#include <cmath>

#include "game/modes/crane_rotate.h"
#include "game/world/pipe.h"
#include "game/world/tower_crane.h"
#include "tests/game/world/world_fixture.h"

namespace crumple::test {
namespace {

using IndustrialPropsTest = WorldTest;

TEST_F(IndustrialPropsTest, APipeRunsAlongItsPointsOnSupportsWhereItIsOffTheGround) {
    Pipe* pipe = Piece<Pipe>("Pipe", [](Pipe& p) {
        p.points = {{0, 3, 0}, {0, 3, 12}, {6, 0.5f, 12}};
        p.radius = 0.5f;
        p.supportSpacing = 4;
    });
    Frames(1);
    // Three supports along the raised run; the sloping one is off the ground for part of it.
    std::vector<Vector3> supports = pipe->SupportPoints();
    ASSERT_GE(supports.size(), 4u);
    EXPECT_EQ(supports[0], (Vector3{0, 3, 2}));
    EXPECT_EQ(supports[2], (Vector3{0, 3, 10}));
    for (Vector3 s : supports) EXPECT_GT(s.y - pipe->radius, 0.3f);
    // Solid at its top along the runs, and a support stands below the pipe.
    EXPECT_NEAR(GroundAt(0, 5), 3.5f, 0.05f);
    EXPECT_NEAR(GroundAt(3, 12), 1.75f + 0.5f, 0.1f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, -2}, {0, 0, 1}, hit, 10));
    EXPECT_NEAR(hit.point.z, 2 - 0.15f, 0.01f) << "the first support's post";
}

TEST_F(IndustrialPropsTest, TheCraneKeepsItsJibOnTheMastTopAndTurnsIt) {
    TowerCrane* crane = nullptr;
    LoadSceneNow("Yard", [&] {
        GameObject* go = GameObject::Create("Crane");
        crane = go->AddComponent<TowerCrane>();
        crane->height = 30;
        GameObject* jib = GameObject::Create("Jib", &go->transform());
        jib->AddComponent<CraneRotate>()->speed = 20;
    });
    Transform* jib = crane->transform().Find("Jib");
    ASSERT_TRUE(jib);
    EXPECT_EQ(crane->transform().childCount(), 3) << "the mast, the footing and the one jib";
    EXPECT_EQ(jib->localPosition, (Vector3{0, 30, 0}));
    ASSERT_TRUE(jib->Find("Jibs"));
    EXPECT_TRUE(jib->gameObject().GetComponent<BoxCollider>());
    Frames(60);
    EXPECT_NEAR(std::fabs(jib->rotation().eulerAngles().y), 20, 1) << "a second at 20 degrees a second";
    EXPECT_NEAR(GroundAt(0, 0), 30 + 1.3f, 0.05f) << "the jib's top over the mast";
}

}  // namespace
}  // namespace crumple::test
