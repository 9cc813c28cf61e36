// The free-ride maps' health kits: driving through one heals the player's car, once.
#include <gtest/gtest.h>

#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/health_kit.h"
#include "platform/physics.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

// Loads the real City scene instead of the flat arena, because the kits and the player's car come
// from it. A fatal check that fails in SetUp keeps the test body from running, so tests may use
// car and health without checking them.
class HealthKitTest : public DamageTest {
protected:
    void SetUp() override {
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene("City"));
        Frames(30);
        ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
        car = CarContainer::Instance->currCar.get();
        health = car->GetComponent<CarHealth>();
        ASSERT_TRUE(health);
    }
    // Puts the car down on the kit's spot and lets it settle there.
    void DropCarOn(const char* kit) {
        GameObject* go = GameObject::FindByPath(kit);
        // A failure here ends only this helper; the calling test carries on.
        ASSERT_TRUE(go);
        Vector3 at = go->transform().position() + Vector3{0, 0.7f, 0};
        // Moves the body rather than the transform, a little above the kit, and the frames that
        // follow let physics notice the contact.
        car->GetComponent<Rigidbody>()->setPosition(at);
        Frames(20);
    }

    GameObject* car = nullptr;
    CarHealth* health = nullptr;
};

TEST_F(HealthKitTest, DrivingThroughAKitHealsTheCarAndTheKitIsGone) {
    float full = health->originalCarHP;
    health->DamageCar(full);
    // Read back after the damage instead of assumed, since the hit need not take off exactly its
    // own amount.
    float hurt = health->CarHp();
    ASSERT_LT(hurt, full);
    DropCarOn("HealthKitWest");
    EXPECT_GT(health->CarHp(), hurt);
    EXPECT_FALSE(GameObject::FindByPath("HealthKitWest")) << "a kit heals once";
    // The other kit must survive, so using one doesn't clear them all.
    EXPECT_TRUE(GameObject::FindByPath("HealthKitEast"));
}

}  // namespace
}  // namespace crumple::test
