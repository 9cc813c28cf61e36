#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

class Marker : public Component {
public:
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

class SceneManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        Marker::awakened = 0;
        LoadSceneNow("First", [] { GameObject::Create("first"); });
        SceneManager::RegisterScene("Big", 7, [](ScenePlan& plan) {
            for (int i = 0; i < 5; ++i) {
                plan.Step([i] { GameObject::Create("part" + std::to_string(i))->AddComponent<Marker>(); });
            }
        });
    }
};

TEST_F(SceneManagerTest, BuildsOneStepAFrameAndHoldsActivation) {
    auto op = SceneManager::LoadSceneAsync("Big");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
    EXPECT_NEAR(progress[0], 0.18f, 1e-5);
    EXPECT_NEAR(progress[4], 0.9f, 1e-5);
    EXPECT_NEAR(progress[7], 0.9f, 1e-5);  // built, waiting
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Marker::awakened, 0);         // nothing in a scene being built runs
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_NE(GameObject::Find("first"), nullptr);
    EXPECT_EQ(GameObject::Find("part0"), nullptr);

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 7);
    EXPECT_EQ(Marker::awakened, 5);
    EXPECT_EQ(GameObject::Find("first"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAndASecondLoadAreRefused) {
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nope"));
    auto op = SceneManager::LoadSceneAsync("Big");
    EXPECT_TRUE(op);
    EXPECT_FALSE(SceneManager::LoadSceneAsync("First"));
    EXPECT_TRUE(FramesUntil([&] { return op->isDone(); }, 10));
}

TEST_F(SceneManagerTest, ScenesAreListedByBuildIndex) {
    SceneManager::RegisterScene("Mid", 3, [](ScenePlan&) {});
    EXPECT_EQ(SceneManager::SceneNames(), (std::vector<std::string>{"First", "Mid", "Big"}));
}

}  // namespace
}  // namespace crumple
