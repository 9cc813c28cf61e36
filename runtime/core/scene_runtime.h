#pragma once
// The scene registry, the active and persistent scenes, and the background load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene.h"

namespace crumple {

class SceneRuntime {
public:
    static SceneRuntime& Get();

    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    // Where GameObject::Create puts new objects: the scene being built, else the active one.
    Scene& creationScene() { return building_ ? *building_ : *active_; }
    // The live scenes in frame order: the persistent set first, then the active scene. While
    // a loading scene prepares its components, it stands in for the active one, so that what
    // they look for is found in their own scene.
    std::vector<Scene*> liveScenes() { return {persistent_.get(), preparing_ ? preparing_ : active_.get()}; }

    void Register(std::string name, int buildIndex, SceneBuilder builder);
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

    std::shared_ptr<AsyncOperation> BeginLoad(std::string_view name);
    bool LoadNow(std::string_view name);
    // End of frame: one build step of the pending load, then a slice of its components'
    // Prepare, then activation when allowed.
    void AdvanceLoad();
    // Drops the pending load, its half-built or built scene destroyed unshown.
    bool AbandonLoad();
    void MoveToPersistent(GameObject& root);
    // Runs a builder's every step into a scene of its own that never goes live, then throws
    // the scene away (the data check). Nothing wakes; the active scene is untouched.
    void BuildDetached(const std::string& name, const SceneBuilder& builder);
    // How long a frame of a background load may spend preparing its components ahead of the
    // wake. Played in a window the game gives it 20 ms, so that with the loading screen's own
    // drawing no frame of a load stalls. By default (headless and scripted runs, tests) a load
    // prepares nothing ahead: each component prepares as it wakes, in creation order, so a
    // run takes the same frames and the same course on any machine.
    static constexpr double kWholePrepare = 1e300;
    void SetPrepareBudget(double ms) { prepareBudgetMs_ = ms; }
    bool prepareAhead() const { return prepareBudgetMs_ < kWholePrepare; }
    void AddListener(std::function<void(Scene&)> listener) { listeners_.push_back(std::move(listener)); }

    // Destroys every scene and forgets the registry (between tests, at exit).
    void Reset();

private:
    SceneRuntime();
    struct Pending {
        std::unique_ptr<Scene> scene;
        ScenePlan plan;
        std::size_t next = 0;
        std::shared_ptr<AsyncOperation> op;
        std::optional<std::vector<Ref<Component>>> toPrepare;  // listed once the steps are done
        std::size_t nextPrepare = 0;
    };
    void RunStep(Pending& p);
    // Prepares the built scene's components for about one frame's budget; true when all are.
    bool PrepareSlice(Pending& p);
    void Activate(std::unique_ptr<Scene> scene);

    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    Scene* preparing_ = nullptr;
    double prepareBudgetMs_ = kWholePrepare;
    std::optional<Pending> pending_;
    std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace crumple
