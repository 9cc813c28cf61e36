// Container stacks: a fixed stack is scenery with a box per container and one mesh per colour
// at each detail level; a loose one is bodies that sleep until hit, then fall.
#include <set>

#include "game/vehicle/lod_group.h"
#include "game/world/container_stack.h"
#include "tests/game/world/world_fixture.h"

namespace crumple::test {
namespace {

using ContainerStackTest = WorldTest;

TEST_F(ContainerStackTest, AFixedStackIsABoxPerContainerAndAMeshPerColour) {
    ContainerStack* stack = Piece<ContainerStack>("Stack", [](ContainerStack& s) {
        s.rows = 2;
        s.columns = 3;
        s.layers = 2;
        s.spacing = 0.5f;
    });
    Frames(1);
    GameObject& go = stack->gameObject();
    EXPECT_EQ(go.GetComponents<BoxCollider>().size(), 12u);
    EXPECT_FALSE(go.GetComponentInChildren<Rigidbody>());
    // Standing on the ground, two high, in three columns a container's width and the gap apart.
    const float z = stack->CentreOf(0, 0, 0).z;
    EXPECT_NEAR(z, -(stack->size.z + 0.5f) / 2, 1e-4f);
    EXPECT_NEAR(GroundAt(0, z), 2 * stack->size.y, 0.01f);
    EXPECT_NEAR(GroundAt(stack->size.x + 0.5f, z), 2 * stack->size.y, 0.01f);
    EXPECT_TRUE(std::isnan(GroundAt(stack->size.x / 2 + 0.25f, z))) << "the gap between columns";
    EXPECT_TRUE(std::isnan(GroundAt(0, 0))) << "the gap between rows";

    std::set<int> colours;
    for (int l = 0; l < 2; ++l)
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) colours.insert(stack->ColourOf(r, c, l));
    EXPECT_GE(colours.size(), 4u) << "neighbours mostly differ";
    auto* lod = go.GetComponent<LODGroup>();
    ASSERT_TRUE(lod);
    ASSERT_EQ(lod->lodCount(), 2);
    EXPECT_EQ(lod->GetLODs()[0].renderers.size(), colours.size());
    EXPECT_EQ(lod->GetLODs()[1].renderers.size(), colours.size());
    std::set<const Material*> looks;
    for (const auto& r : lod->GetLODs()[0].renderers) looks.insert(r->sharedMaterial.get());
    for (const auto& r : lod->GetLODs()[1].renderers) looks.insert(r->sharedMaterial.get());
    EXPECT_EQ(looks.size(), colours.size()) << "near and far boxes of a colour share its material";
}

TEST_F(ContainerStackTest, ALooseStackSleepsUntilHitThenFalls) {
    ContainerStack* stack = nullptr;
    LoadSceneNow("Loose", [&] {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().localPosition = {0, -0.5f, 0};
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
        GameObject* go = GameObject::Create("Stack");
        stack = go->AddComponent<ContainerStack>();
        stack->columns = 1;
        stack->layers = 3;
        stack->mass = 2500;
    });
    Frames(2);
    std::vector<Rigidbody*> boxes = stack->gameObject().GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(boxes.size(), 3u);
    for (Rigidbody* b : boxes) EXPECT_TRUE(b->IsSleeping()) << b->gameObject().name;
    float topY = boxes.back()->position().y;
    Frames(60);
    EXPECT_NEAR(boxes.back()->position().y, topY, 1e-4f) << "standing still while nothing touches it";

    // A heavy ball into the bottom container's side knocks it out; the two above come down.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().localPosition = {-6, stack->size.y * 0.5f, 0};
    ball->AddComponent<SphereCollider>()->radius = 1;
    auto* body = ball->AddComponent<Rigidbody>();
    body->mass = 20000;
    Frames(1);
    body->setVelocity({25, 0, 0});
    Frames(180);
    EXPECT_LT(boxes.back()->position().y, topY - stack->size.y * 0.8f);
}

}  // namespace
}  // namespace crumple::test
