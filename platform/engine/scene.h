#pragma once
// Named scenes with build indices, built by registered builders and loaded in the
// background with activation held until allowed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

class GameObject;
class Component;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Live scenes run their components; a scene still being built does not.
    bool isLoaded() const { return live_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneRuntime;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // in creation order; the frame visits them in it
    // Subsets of components_ in its order, so that a frame visits only those with something to
    // do: the ones not started yet, and the ones overriding each per-frame call.
    std::vector<Component*> unstarted_, fixedUpdates_, updates_, lateUpdates_;
    bool startsDue_ = false;  // a component here was enabled before its Start
    bool holes_ = false;      // a destroyed or moved component left an empty slot
};

// What went wrong while a scene was built: each a data issue's text (file, object, component,
// field and what is wrong). Shared by the plan's steps and the load that runs them.
using BuildProblems = std::shared_ptr<std::vector<std::string>>;

// The steps that build one scene; the loader runs one step a frame so that progress moves.
class ScenePlan {
public:
    void Step(std::function<void()> step) { steps_.push_back(std::move(step)); }
    std::vector<std::function<void()>>& steps() { return steps_; }
    // Where the steps note what went wrong (a step keeps a copy of the pointer).
    const BuildProblems& problems() const { return problems_; }

private:
    std::vector<std::function<void()>> steps_;
    BuildProblems problems_ = std::make_shared<std::vector<std::string>>();
};

using SceneBuilder = std::function<void(ScenePlan&)>;

class AsyncOperation {
public:
    float progress() const { return progress_; }  // 0..0.9 while building, 1 once active
    bool isDone() const { return done_; }
    // Every build step has run and the components have prepared (progress 0.9); the scene
    // waits for activation.
    bool isBuilt() const { return built_; }
    // What went wrong while building (empty for a sound scene). The runtime still shows such a
    // scene when allowed; the scene loader refuses a broken map instead (AbandonLoad).
    const std::vector<std::string>& problems() const { return *problems_; }
    bool allowSceneActivation = true;

private:
    friend class SceneRuntime;
    float progress_ = 0;
    bool done_ = false;
    bool built_ = false;
    BuildProblems problems_ = std::make_shared<std::vector<std::string>>();
};

class SceneManager {
public:
    static void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();  // by build index

    // Starts building the scene in the background; empty when the name is unknown or a
    // load is already under way. Activation happens at the end of the frame once the scene
    // is built and allowSceneActivation is set.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Builds the scene at once and makes it active (start-up and tests).
    static bool LoadScene(std::string_view name);
    // Throws the scene being loaded in the background away unshown (the active scene stays);
    // its operation reads as done. False when no load is under way.
    static bool AbandonLoad();

    static Scene& GetActiveScene();
    static Scene& PersistentScene();
    // Called after each activation with the new active scene.
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
};

}  // namespace crumple
