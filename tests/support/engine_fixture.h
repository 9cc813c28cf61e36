#pragma once
// A clean engine for each test: no scenes, no objects, the clock at zero; frames are
// stepped with a fixed dt.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "runtime/core/engine_loop.h"

namespace crumple::test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() { Engine::Reset(); Time::setTimeScale(1); }
    ~EngineTest() override { Engine::Reset(); }

    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) Engine::Tick(dt);
    }
    // Steps frames until the condition holds; false if it never did within maxFrames.
    template <typename Pred>
    bool FramesUntil(Pred pred, int maxFrames, double dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Engine::Tick(dt);
        }
        return pred();
    }
    // Registers a scene whose plan is the given steps, and makes it active at once.
    void LoadSceneNow(const std::string& name, std::function<void()> build) {
        SceneManager::RegisterScene(name, static_cast<int>(SceneManager::SceneNames().size()),
                                    [build](ScenePlan& plan) { plan.Step(build); });
        ASSERT_TRUE(SceneManager::LoadScene(name));
    }
};

}  // namespace crumple::test
