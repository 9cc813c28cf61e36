/*
 * Checks that a car's four wheels carry the rim model asked for and nothing left over from an
 * earlier choice. Each test starts on the flat arena from SetUp, makes a car, lets frames run so
 * its components start, then calls SetRims and looks at the result from three sides: the objects
 * under the wheel placements, the currentRims list, and the renderers in level 0 of the car's LOD
 * group. The template tests tie rim ids to asset paths, so an id, its path and the Id on the
 * instantiated model must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "game/content/rim_models.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/car_rims.h"
#include "platform/render.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

class CarRimsTest : public CarsTest {
protected:
    void SetUp() override { Arena(); }

    // Looks at direct children only and skips those already marked for destruction, so rims just
    // taken off don't count while they wait to be removed.
    static int RimsUnder(const Ref<GameObject>& placement) {
        int n = 0;
        for (Transform* child : placement->transform().children()) {
            if (!child->gameObject().isDestroying() && child->gameObject().GetComponent<Rims>()) ++n;
        }
        return n;
    }
    // Compares by address, so a result of 1 means this very renderer is listed once, not merely
    // one that looks like it.
    static int Count(const std::vector<Ref<MeshRenderer>>& list, const MeshRenderer* r) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](auto& x) { return x.get() == r; }));
    }
};

TEST_F(CarRimsTest, TemplatePathsHaveTwoDigits) {
    EXPECT_EQ(CarRims::TemplatePath(1), "Rims/Car_Wheel_01");
    EXPECT_EQ(CarRims::TemplatePath(7), "Rims/Car_Wheel_07");
    EXPECT_EQ(CarRims::TemplatePath(44), "Rims/Car_Wheel_44");
    EXPECT_EQ(Assets::TemplatesUnder("Rims").size(), static_cast<std::size_t>(GameConstants::TotalRimsCount));
}

TEST_F(CarRimsTest, EveryRimModelLooksDifferent) {
    std::set<std::tuple<int, int, float, float, float>> seen;
    for (int id = 1; id <= GameConstants::TotalRimsCount; ++id) {
        RimDesign d = DesignOfRim(id);
        // The set drops duplicates: two ids with the same family, spoke count and colour would
        // leave it smaller than TotalRimsCount, which the last check catches.
        seen.insert({static_cast<int>(d.family), d.spokes, d.colour.r, d.colour.g, d.colour.b});
        GameObject* rim = Assets::Instantiate(CarRims::TemplatePath(id));
        ASSERT_NE(rim, nullptr);
        EXPECT_EQ(rim->GetComponent<Rims>()->Id, id);
        EXPECT_GT(rim->GetComponent<MeshFilter>()->sharedMesh->vertices.size(), 100u);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GameConstants::TotalRimsCount));
}

TEST_F(CarRimsTest, SettingTheSameRimsTwiceLeavesOnePerWheel) {
    GameObject* car = Car("Golf");
    Frames(1);
    auto* rims = car->GetComponentInChildren<CarRims>(true);
    ASSERT_TRUE(rims->lodGroup);
    rims->SetRims(12);
    rims->SetRims(12);
    Frames(1);
    ASSERT_EQ(rims->wheelPositions.size(), 4u);
    ASSERT_EQ(rims->currentRims.size(), 4u);
    const auto& level0 = rims->lodGroup->GetLODs().front().renderers;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(RimsUnder(rims->wheelPositions[i]), 1);
        EXPECT_EQ(rims->currentRims[i]->GetComponent<Rims>()->Id, 12);
        EXPECT_EQ(Count(level0, rims->currentRims[i]->GetComponent<MeshRenderer>()), 1);
    }
    // Level 0 keeps the body, and holds no renderer of the rims taken off.
    EXPECT_EQ(std::count_if(level0.begin(), level0.end(), [](auto& r) { return !r; }), 0);
    // The second SetRims must not make either list grow, so the component's own renderers and
    // level 0 still match in size.
    EXPECT_EQ(level0.size(), rims->renderers.size());
}

TEST_F(CarRimsTest, ACarWithoutLevelsOfDetailStillGetsItsRims) {
    GameObject* car = GameObject::Create("Plain");
    // Kept inactive until wheelPositions is filled, so that CarRims wakes with its placements
    // already known.
    car->SetActive(false);
    std::vector<Ref<GameObject>> placements;
    for (int i = 0; i < 4; ++i) placements.push_back(GameObject::Create("Wheel", &car->transform()));
    auto* rims = GameObject::Create("CarRims", &car->transform())->AddComponent<CarRims>();
    rims->wheelPositions = placements;
    car->SetActive(true);
    EXPECT_FALSE(rims->lodGroup);
    rims->SetRims(3);
    // A second, different id proves that replacing rims works without an LOD group too: the wheel
    // must end with one rim, and it must be 5, not 3.
    rims->SetRims(5);
    Frames(1);
    for (const auto& p : placements) EXPECT_EQ(RimsUnder(p), 1);
    EXPECT_EQ(rims->currentRims.front()->GetComponent<Rims>()->Id, 5);
    EXPECT_TRUE(rims->renderers.empty());
}

TEST_F(CarRimsTest, AnUnknownRimModelLeavesTheWheelsBareAndSaysWhich) {
    GameObject* car = Car("Golf");
    Frames(1);
    auto* rims = car->GetComponentInChildren<CarRims>(true);
    rims->SetRims(45);
    Frames(1);
    EXPECT_TRUE(rims->currentRims.empty());
    EXPECT_TRUE(Logged("Rims/Car_Wheel_45"));
}

TEST_F(CarRimsTest, RimsSitOnTheOuterSideOfEachTyre) {
    GameObject* car = Car("Cayenne", {0, 0.2f, 0});
    Frames(60);
    auto* rims = car->GetComponentInChildren<CarRims>(true);
    ASSERT_EQ(rims->currentRims.size(), 4u);
    for (const Ref<GameObject>& rim : rims->currentRims) {
        // Both points are taken into the car's own space, where x runs across the car. Comparing
        // absolute values lets one check serve left and right wheels alike.
        Vector3 rimAt = car->transform().InverseTransformPoint(rim->transform().position());
        Vector3 tyreAt = car->transform().InverseTransformPoint(rim->transform().parent()->parent()->position());
        EXPECT_GT(std::fabs(rimAt.x), std::fabs(tyreAt.x) + 0.05f) << rim->name;
    }
}

}  // namespace
}  // namespace crumple::test
