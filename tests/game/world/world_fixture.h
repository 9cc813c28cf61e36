#pragma once
// The world's generators in scenes of a test's own: the game's classes, the fixture scenes of
// tests/fixtures/world, and pieces made in code with their fields set before they wake.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/assets.h"
#include "platform/engine/scene_files.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "runtime/scene/scene_build.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {

class WorldTest : public EngineTest {
protected:
    WorldTest() {
        Log::SetCapture(true);
        Log::ClearCapture();
        Assets::Clear();
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/world");
        UseGameScenes();
    }
    ~WorldTest() override {
        Engine::Reset();
        SceneFiles::ForgetFiles();
        Assets::Clear();
        Log::SetCapture(false);
    }

    // A live scene with one object carrying T, its fields set by `configure` before it wakes.
    template <typename T>
    T* Piece(const std::string& scene, const std::function<void(T&)>& configure, Vector3 at = {}) {
        T* made = nullptr;
        LoadSceneNow(scene, [&] {
            GameObject* go = GameObject::Create(scene);
            go->transform().localPosition = at;
            made = go->AddComponent<T>();
            configure(*made);
        });
        return made;
    }

    // Builds a fixture scene and activates it; the issues its build found.
    static std::vector<DataIssue> Load(const std::string& scene) {
        std::vector<DataIssue> found;
        SetIssueSink(&found);
        EXPECT_TRUE(SceneManager::LoadScene(scene)) << scene;
        SetIssueSink(nullptr);
        return found;
    }

    // Height of the first solid surface under (x, z), from 100 m up; NaN when none.
    static float GroundAt(float x, float z) {
        RaycastHit hit;
        if (!Physics::Raycast({x, 100, z}, {0, -1, 0}, hit, 200)) return std::numeric_limits<float>::quiet_NaN();
        return hit.point.y;
    }
    static bool Logged(const std::string& text) { return Log::Captured().find(text) != std::string::npos; }
    static Mesh* MeshOf(GameObject& go, const std::string& child) {
        Transform* t = go.transform().Find(child);
        if (!t) return nullptr;
        auto* filter = t->gameObject().GetComponent<MeshFilter>();
        return filter ? filter->sharedMesh.get() : nullptr;
    }
};

}  // namespace crumple::test
