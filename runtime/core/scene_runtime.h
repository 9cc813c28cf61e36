#pragma once
// The scene registry, the active and persistent scenes, and the background load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // The live scenes in frame order: the persistent set first, then the active scene.
    std::vector<Scene*> liveScenes() { return {persistent_.get(), active_.get()}; }

    void Register(std::string name, int buildIndex, SceneBuilder builder);
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

    std::shared_ptr<AsyncOperation> BeginLoad(std::string_view name);
    bool LoadNow(std::string_view name);
    // End of frame: one build step of the pending load, then activation when allowed.
    void AdvanceLoad();
    // Drops the pending load, its half-built or built scene destroyed unshown.
    bool AbandonLoad();
    void MoveToPersistent(GameObject& root);
    // Runs a builder's every step into a scene of its own that never goes live, then throws
    // the scene away (the data check). Nothing wakes; the active scene is untouched.
    void BuildDetached(const std::string& name, const SceneBuilder& builder);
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
    };
    void RunStep(Pending& p);
    void Activate(std::unique_ptr<Scene> scene);

    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::optional<Pending> pending_;
    std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace crumple
