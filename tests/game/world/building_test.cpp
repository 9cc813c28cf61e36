// Buildings: a box collider round the whole block, the window grid the fields give (less the
// entrance), and the plain box standing in for it once it is small on screen.
#include "game/vehicle/lod_group.h"
#include "game/world/building.h"
#include "game/world/surface_materials.h"
#include "platform/camera.h"
#include "tests/game/world/world_fixture.h"

namespace crumple::test {
namespace {

using BuildingTest = WorldTest;

TEST_F(BuildingTest, ABoxColliderTakesInTheWholeBlock) {
    Building* b = Piece<Building>("Block", [](Building& b) {
        b.width = 20;
        b.depth = 12;
        b.floors = 5;
        b.floorHeight = 3;
    }, {10, 0, 0});
    Frames(1);
    auto* box = b->gameObject().GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size, (Vector3{20, 15, 12}));
    EXPECT_NEAR(GroundAt(10, 0), 15, 0.01f);
    EXPECT_NEAR(GroundAt(19.9f, 5.9f), 15, 0.01f);
    EXPECT_TRUE(std::isnan(GroundAt(20.1f, 0)));
}

TEST_F(BuildingTest, WindowsFillEachFloorAlongEverySideButTheEntrance) {
    // 14 m sides take 4 windows at a 3 m spacing, 10 m sides 3; the two nearest the door on
    // the ground floor give way to it.
    struct Case {
        const char* facade;
        bool frames;
    };
    for (Case c : {Case{"brick", true}, Case{"concrete", false}}) {
        SCOPED_TRACE(c.facade);
        Building* b = Piece<Building>(std::string("House_") + c.facade, [&](Building& b) {
            b.width = 14;
            b.depth = 10;
            b.floors = 3;
            b.facade = c.facade;
            b.windowFrames = c.frames;
        });
        Frames(1);
        EXPECT_EQ(b->WindowsAlong(14), 4);
        EXPECT_EQ(b->WindowsAlong(10), 3);
        Mesh* panes = MeshOf(b->gameObject(), "Windows");
        ASSERT_TRUE(panes);
        const int windows = 3 * (2 * 4 + 2 * 3) - 2;
        EXPECT_EQ(panes->triangles.size() / 3, static_cast<std::size_t>(2 * (windows + 1))) << "a pane each and the door";
        EXPECT_EQ(b->gameObject().transform().Find("Frames") != nullptr, c.frames);
        EXPECT_EQ(b->gameObject().transform().Find("Walls")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial,
                  SurfaceMaterial(c.facade));
    }
}

TEST_F(BuildingTest, APlainBoxStandsInForItFarAway) {
    Building* b = nullptr;
    LoadSceneNow("Street", [&] {
        GameObject* cam = GameObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform().localPosition = {0, 2, -40};
        b = GameObject::Create("Tower")->AddComponent<Building>();
        b->floors = 10;
        b->facade = "glass";
    });
    Frames(2);
    auto shown = [&](const char* part) {
        return b->gameObject().transform().Find(part)->gameObject().GetComponent<MeshRenderer>()->enabled();
    };
    EXPECT_TRUE(shown("Walls"));
    EXPECT_TRUE(shown("Windows"));
    EXPECT_FALSE(shown("Far"));
    Camera::main()->transform().localPosition = {0, 2, -2000};
    Frames(1);
    EXPECT_FALSE(shown("Walls"));
    EXPECT_FALSE(shown("Frames"));
    EXPECT_TRUE(shown("Far"));
}

}  // namespace
}  // namespace crumple::test
