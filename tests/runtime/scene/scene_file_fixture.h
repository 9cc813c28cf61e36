#pragma once
// Scene files of the tests' own (tests/fixtures/scenes) built by the game's builder, with
// small component classes that record what the builder did to them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/engine/component_class.h"
#include "platform/engine/scene_files.h"
#include "platform/log.h"
#include "runtime/scene/scene_build.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {

// Every field kind a scene file sets, the order they came in, and operations to bind.
class Probe : public Component {
public:
    // Since the test began.
    static inline int created = 0;
    static inline int awakes = 0;
    static inline int starts = 0;
    Probe() { ++created; }

    int count = 0;
    std::string label;
    std::vector<std::string> order;  // names of "first", "second", "third" as they were set
    Ref<GameObject> target;
    Ref<Probe> partner;
    std::vector<Ref<GameObject>> items;
    std::vector<Ref<Probe>> probes;
    std::vector<std::function<void()>> onFire;
    int pokes = 0;
    int total = 0;
    void Fire() {
        for (auto& call : onFire) call();
    }
    void Poke() { ++pokes; }
    void Add(int n) { total += n; }
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }

    static void Describe(ComponentClass<Probe>& c) {
        c.Field("count", &Probe::count)
            .Field("label", &Probe::label)
            .Field("target", &Probe::target)
            .Field("partner", &Probe::partner)
            .Field("items", &Probe::items)
            .Field("probes", &Probe::probes)
            .Setter(
                "onFire", "list of bindings",
                [](Probe& p, const FieldValue& v) {
                    for (std::size_t i = 0; i < v.size(); ++i) p.onFire.push_back(BindCall(v[i]));
                },
                true)
            .Operation("Poke", &Probe::Poke)
            .Operation("Add", &Probe::Add);
        for (const char* name : {"first", "second", "third"}) {
            c.Setter(name, "int", [name](Probe& p, const FieldValue&) { p.order.push_back(name); });
        }
    }
};

// A second class with an operation of the same name, to pick by "class".
class Tally : public Component {
public:
    int pokes = 0;
    void Poke() { ++pokes; }
    static void Describe(ComponentClass<Tally>& c) { c.Operation("Poke", &Tally::Poke); }
};

// A screen the game reaches through its Instance.
class Scoreboard : public Component {
public:
    static inline Scoreboard* Instance = nullptr;
};

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() { UseDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/scenes"); }
    ~SceneFileTest() override {
        Engine::Reset();
        SceneFiles::ForgetFiles();
        Assets::Clear();
        Log::SetCapture(false);
    }

    // Registers the test classes and the scene list and templates of a data folder.
    void UseDataRoot(const std::string& root) {
        Log::SetCapture(true);
        Probe::created = Probe::awakes = Probe::starts = 0;
        Components::Register<Probe>("Probe");
        Components::Register<Tally>("Tally");
        Components::Register<Scoreboard>("Scoreboard");
        Assets::Clear();
        Assets::SetDataRoot(root);
        std::vector<DataIssue> listIssues = SceneFiles::RegisterAll();
        for (const DataIssue& issue : listIssues) ADD_FAILURE() << issue.Text();
    }

    // Builds a listed scene at once and activates it; the issues its build found.
    static std::vector<DataIssue> Load(const std::string& scene) {
        std::vector<DataIssue> found;
        SetIssueSink(&found);
        EXPECT_TRUE(SceneManager::LoadScene(scene)) << scene;
        SetIssueSink(nullptr);
        return found;
    }
    // Loads a scene that should build cleanly.
    static void LoadClean(const std::string& scene) {
        for (const DataIssue& issue : Load(scene)) ADD_FAILURE() << issue.Text();
    }

    template <typename T = Probe>
    static T* At(std::string_view path) {
        GameObject* go = GameObject::FindByPath(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static GameObject* Object(std::string_view path) { return GameObject::FindByPath(path); }
};

}  // namespace crumple::test
