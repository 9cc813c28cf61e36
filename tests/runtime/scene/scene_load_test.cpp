// A scene file loading in the background: a batch of objects a frame, nothing made before
// its step, nothing awake before activation, and Instance left to the scene on screen.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/runtime/scene/scene_file_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

class SceneLoadTest : public SceneFileTest {
protected:
    static constexpr int kObjects = 1000;

    // A data folder with one scene "Big": kObjects roots, each with a Probe pointing at the
    // next (the last at the first), so every reference but one is forward.
    void UseBigScene() {
        std::filesystem::create_directories(dir.path() / "scenes");
        std::ofstream(dir.file("scenes.json")) << R"({"scenes": [{"name": "Big", "file": "scenes/Big"}]})";
        std::ofstream file(dir.file("scenes/Big.json"));
        file << "{\"objects\": [\n";
        for (int i = 0; i < kObjects; ++i) {
            file << (i ? ",\n" : "") << "{\"name\": \"N" << i << "\", \"components\": [{\"class\": \"Probe\", "
                 << "\"target\": \"/N" << (i + 1) % kObjects << "\"}]}";
        }
        file << "\n]}\n";
        file.close();
        UseDataRoot(dir.path().string());
    }

    TempDir dir;
};

TEST_F(SceneLoadTest, ALargeSceneBuildsABatchAFrameAndResolvesLast) {
    UseBigScene();
    auto op = SceneManager::LoadSceneAsync("Big");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    EXPECT_EQ(Probe::created, 0) << "the plan is made, nothing is built yet";

    std::vector<int> madePerFrame;
    for (int frame = 0; frame < 50 && op->progress() < 0.9f; ++frame) {
        int before = Probe::created;
        Frames(1);
        madePerFrame.push_back(Probe::created - before);
    }
    EXPECT_EQ(Probe::created, kObjects);
    EXPECT_GE(madePerFrame.size(), 6u) << "five batches and the references";
    for (int made : madePerFrame) EXPECT_LE(made, 200);
    EXPECT_EQ(madePerFrame.back(), 0) << "the last step resolves references only";
    EXPECT_FALSE(Object("N0")) << "not findable before activation";

    op->allowSceneActivation = true;
    Frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(At("N0")->target.get(), Object("N1"));
    EXPECT_EQ(At("N999")->target.get(), Object("N0"));
}

TEST_F(SceneLoadTest, ABuiltScenePlaysOnlyOnceActivated) {
    UseBigScene();
    auto op = SceneManager::LoadSceneAsync("Big");
    op->allowSceneActivation = false;
    Frames(20);
    ASSERT_EQ(Probe::created, kObjects);
    ASSERT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(Probe::awakes, 0);
    EXPECT_EQ(Probe::starts, 0);

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
    EXPECT_EQ(Probe::awakes, kObjects);
    Frames(1);
    EXPECT_EQ(Probe::starts, kObjects);
}

// The same screen loading over the one on screen (the same map again) must not take Instance
// while it is built: the game would update the hidden copy.
TEST_F(SceneLoadTest, AScreenStillLoadingLeavesInstanceToTheLiveOne) {
    LoadClean("Scoreboard");
    Scoreboard* live = Scoreboard::Instance;
    ASSERT_TRUE(live);
    EXPECT_EQ(live, At<Scoreboard>("Board"));

    auto op = SceneManager::LoadSceneAsync("Scoreboard");
    op->allowSceneActivation = false;
    Frames(5);
    ASSERT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(Scoreboard::Instance, live);

    op->allowSceneActivation = true;
    Frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_NE(Scoreboard::Instance, nullptr);
    EXPECT_NE(Scoreboard::Instance, live);
    EXPECT_EQ(Scoreboard::Instance, At<Scoreboard>("Board"));
}

TEST_F(SceneLoadTest, TheDataCheckNeverTakesInstance) {
    LoadClean("Scoreboard");
    Scoreboard* live = Scoreboard::Instance;
    ASSERT_TRUE(live);
    SceneFiles::Check();  // builds every listed scene, the scoreboard's included, and throws them away
    EXPECT_EQ(Scoreboard::Instance, live);
    EXPECT_EQ(Probe::awakes, 0);
}

}  // namespace
}  // namespace crumple::test
