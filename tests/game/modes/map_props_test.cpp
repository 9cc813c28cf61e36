// The stunt park's props as the game builds them from the map file: one of each placeable
// kind, clear of the line the scripted plays drive, and running once the map is live.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "tests/support/game_run.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

class MapProps : public ::testing::Test {
protected:
    MapProps() {
        std::filesystem::create_directories(data);
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";
    }
    std::unique_ptr<test::GameRun> Start(const char* map) {
        auto run = std::make_unique<test::GameRun>(data, test::RunOptions{.language = "en"});
        EXPECT_TRUE(run->RunOntoMap(map));
        return run;
    }

    test::TempDir dir;
    std::string data = dir.file("data");
};

TEST_F(MapProps, TheStuntParkHasEveryPlaceablePropAwayFromTheScriptedLine) {
    auto run = Start("NEWFREEMODE");
    // Spawned, not placed: the pickup, the bench's break-up effect and the bomb thrower's
    // barrel; the coins stand in the map's coin container.
    const std::vector<std::string> notPlaced{"Props/HealthKit", "Props/Splinters", "Props/Coin", "Props/Bomb"};
    int placed = 0;
    for (const std::string& path : Assets::TemplatesUnder("Props")) {
        if (std::find(notPlaced.begin(), notPlaced.end(), path) != notPlaced.end()) continue;
        std::string name = path.substr(path.find('/') + 1);
        GameObject* prop = GameObject::FindByPath(name);
        ASSERT_TRUE(prop) << name << " is on the map";
        Vector3 at = prop->transform().position();
        bool nearLine = std::fabs(at.x) < 20 && at.z > -30 && at.z < 120;
        EXPECT_FALSE(nearLine) << name << " at " << at.x << ", " << at.z;
        ++placed;
    }
    EXPECT_GE(placed, 16);

    float jibAngle = GameObject::FindByPath("Crane/Jib")->transform().rotation().eulerAngles().y;
    float platformZ = GameObject::FindByPath("MovingPlatform")->transform().position().z;
    run->Frames(120);
    EXPECT_NE(GameObject::FindByPath("Crane/Jib")->transform().rotation().eulerAngles().y, jibAngle);
    EXPECT_GT(GameObject::FindByPath("MovingPlatform")->transform().position().z, platformZ + 5)
        << "it moves along its own stretch of the map";
    EXPECT_NEAR(GameObject::FindByPath("Elevator")->transform().position().x, -50, 1e-3);
    int shown = 0;
    for (Transform* choice : GameObject::FindByPath("RandomCrates/Choices")->transform().children()) {
        shown += choice->gameObject().activeSelf();
    }
    EXPECT_EQ(shown, 1);
    Rigidbody* bench = GameObject::FindByPath("Bench")->GetComponent<Rigidbody>();
    ASSERT_TRUE(bench);
    EXPECT_TRUE(bench->isKinematic) << "standing until the player comes";
}

}  // namespace
}  // namespace crumple
