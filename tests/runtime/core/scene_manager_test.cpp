/*
 * Checks that a scene is built over several frames while the one before it stays active, and takes
 * over only when allowed. A scene is registered with a name, a build index and a function that
 * lays out its steps; LoadSceneAsync then gives an operation whose progress and completion the
 * tests follow frame by frame. The components count into static variables, which outlive the
 * objects and the tests, so those counts are set to zero before they are used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/core/scene_runtime.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

class Marker : public Component {
public:
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

// Stands for a generator: its Prepare is slow, looks for the ground of its own scene, and
// leaves a part that its Awake finds.
class SlowGenerator : public Component {
public:
    static inline int prepared = 0;
    static inline int awakeWithoutPart = 0;
    static inline int foundOtherScene = 0;
    void Prepare() override {
        // Gives each generator a known least cost: twelve of them take at least 96 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
        ++prepared;
        GameObject* ground = GameObject::Find("ground");
        // Both scenes hold an object called "ground", so finding one is not enough; its scene's
        // name tells whether the search stayed in the scene being built.
        if (!ground || ground->scene().name() != gameObject().scene().name()) ++foundOtherScene;
        GameObject::Create("part", &transform());
    }
    void Awake() override {
        if (!transform().Find("part")) ++awakeWithoutPart;
    }
};

class SceneManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        Marker::awakened = 0;
        LoadSceneNow("First", [] { GameObject::Create("first"); });
        SceneManager::RegisterScene("Big", 7, [](ScenePlan& plan) {
            for (int i = 0; i < 5; ++i) {
                // The index is captured by value because the step runs in a later frame, when the
                // loop is over.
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
    // Building fills the first 0.9 of the progress in equal shares: one step of five gives 0.9 / 5
    // = 0.18, and all five give 0.9. The rest comes with activation.
    EXPECT_NEAR(progress[0], 0.18f, 1e-5);
    EXPECT_NEAR(progress[4], 0.9f, 1e-5);
    EXPECT_NEAR(progress[7], 0.9f, 1e-5);  // built, waiting
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Marker::awakened, 0);         // nothing in a scene being built runs
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_NE(GameObject::Find("first"), nullptr);
    EXPECT_EQ(GameObject::Find("part0"), nullptr);

    op->allowSceneActivation = true;
    // One frame is enough for the whole switch: the old scene's objects go, the new scene becomes
    // active and its five markers wake.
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
    // "First" is a registered scene, so the refusal comes from the load still under way. That load
    // is not disturbed and finishes below.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("First"));
    EXPECT_TRUE(FramesUntil([&] { return op->isDone(); }, 10));
}

// A loading scene's generators prepare a slice a frame once it is built, in their own scene,
// before anything wakes; a generator added to a live scene prepares just before it wakes.
TEST_F(SceneManagerTest, GeneratorsPrepareOverFramesBeforeTheSceneWakes) {
    SlowGenerator::prepared = SlowGenerator::awakeWithoutPart = SlowGenerator::foundOtherScene = 0;
    GameObject::Create("ground");  // the live scene's: a generator must not find it
    constexpr int kGenerators = 12;
    SceneManager::RegisterScene("Generated", 8, [](ScenePlan& plan) {
        plan.Step([] {
            GameObject::Create("ground");
            for (int i = 0; i < kGenerators; ++i) GameObject::Create("gen")->AddComponent<SlowGenerator>();
        });
    });
    // With 8 ms a generator, three of them pass 20 ms, so twelve need about four frames. A slower
    // machine fits fewer into a frame, which keeps the lower bound below true.
    SceneRuntime::Get().SetPrepareBudget(20);
    auto op = SceneManager::LoadSceneAsync("Generated");
    op->allowSceneActivation = true;
    std::vector<int> preparedAfter;
    // The frame limit keeps a load that never completes from hanging the test; the ASSERT after
    // the loop reports it.
    for (int frame = 0; frame < 40 && !op->isDone(); ++frame) {
        Frames(1);
        preparedAfter.push_back(SlowGenerator::prepared);
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_GE(preparedAfter.size(), 4u) << "about 20 ms of preparing a frame: 96 ms take several frames";
    EXPECT_LT(preparedAfter.front(), kGenerators);
    EXPECT_EQ(SlowGenerator::prepared, kGenerators) << "each one once, the wake adding none";
    EXPECT_EQ(SlowGenerator::foundOtherScene, 0);
    EXPECT_EQ(SlowGenerator::awakeWithoutPart, 0);

    // No frame runs before the checks: in a live scene, AddComponent itself has to do both the
    // preparing and the waking, in that order.
    GameObject::Create("late")->AddComponent<SlowGenerator>();
    EXPECT_EQ(SlowGenerator::prepared, kGenerators + 1);
    EXPECT_EQ(SlowGenerator::awakeWithoutPart, 0);
}

TEST_F(SceneManagerTest, ScenesAreListedByBuildIndex) {
    // Registered last but listed in the middle, so the order comes from the index and not from
    // registration. The indices 3 and 7 also show that gaps are allowed.
    SceneManager::RegisterScene("Mid", 3, [](ScenePlan&) {});
    EXPECT_EQ(SceneManager::SceneNames(), (std::vector<std::string>{"First", "Mid", "Big"}));
}

}  // namespace
}  // namespace crumple
