/*
 * Keeps the scene registry, one active scene, one persistent scene and at most one pending load.
 * BeginLoad lets a builder fill a plan of steps; AdvanceLoad then runs one step per call,
 * optionally prepares components in slices, and activates the scene when allowed. LoadNow does the
 * same in one call, without preparing ahead. The building_ pointer steers new objects into the
 * scene under construction, so its setting and restoring frames every build step.
 */
#include "runtime/core/scene_runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/core/lifecycle.h"

namespace crumple {
namespace {

constexpr long long kLongStepMs = 50;

}  // namespace

SceneRuntime& SceneRuntime::Get() {
    static SceneRuntime runtime;
    return runtime;
}

// Both scenes are live from the start, so there is somewhere to create objects before the first
// load.
SceneRuntime::SceneRuntime()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    active_->live_ = true;
    persistent_->live_ = true;
}

Scene::~Scene() = default;

void SceneRuntime::Register(std::string name, int buildIndex, SceneBuilder builder) {
    // Registering a name again replaces the earlier entry. The sort keeps SceneNames in build
    // index order.
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
    entries_.push_back({std::move(name), buildIndex, std::move(builder)});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

// The pointer leads into entries_, so it is good only until the next Register or Reset.
const SceneRuntime::Entry* SceneRuntime::Find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

std::shared_ptr<AsyncOperation> SceneRuntime::BeginLoad(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry) {
        Log::Error("scene \"" + std::string(name) + "\" is not a known scene");
        return nullptr;
    }
    if (pending_) {
        Log::Warning("scene \"" + std::string(name) + "\" not loaded: \"" + pending_->scene->name() +
                     "\" is still loading");
        return nullptr;
    }
    Pending p;
    p.scene = std::make_unique<Scene>(entry->name, entry->buildIndex);
    p.op = std::make_shared<AsyncOperation>();
    // The operation and the plan share one problem list, so what a step reports can be seen by
    // whoever holds the operation.
    p.op->problems_ = p.plan.problems();
    building_ = p.scene.get();
    entry->builder(p.plan);
    building_ = nullptr;
    pending_ = std::move(p);
    // An empty plan never reaches RunStep, which otherwise moves the progress, so it gets the
    // built value here.
    if (pending_->plan.steps().empty()) pending_->op->progress_ = 0.9f;
    return pending_->op;
}

void SceneRuntime::RunStep(Pending& p) {
    building_ = p.scene.get();
    auto started = std::chrono::steady_clock::now();
    // A failing step is logged and listed but does not end the load; the count below still moves
    // on, so it is not run twice.
    try {
        p.plan.steps()[p.next]();
    } catch (const std::exception& e) {
        std::string what = "building scene \"" + p.scene->name() + "\" failed: " + e.what();
        Log::Error(what);
        p.plan.problems()->push_back(what);
    }
    // A step is one frame of a load: a long one shows as a stall, so say which one it was.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (ms > kLongStepMs) {
        Log::Info("building scene \"" + p.scene->name() + "\": step " + std::to_string(p.next + 1) + " of " +
                  std::to_string(p.plan.steps().size()) + " took " + std::to_string(ms) + " ms");
    }
    building_ = nullptr;
    ++p.next;
    // Building fills the first 0.9 and activation the rest: with four steps, the first gives 0.225
    // and the fourth 0.9.
    p.op->progress_ = 0.9f * static_cast<float>(p.next) / static_cast<float>(p.plan.steps().size());
}

// Runs all steps and activates before returning, without asking allowSceneActivation. It returns
// false if the scene is unknown or another load is pending.
bool SceneRuntime::LoadNow(std::string_view name) {
    if (!BeginLoad(name)) return false;
    Pending p = std::move(*pending_);
    // With pending_ empty before activation, a waking component or a listener can begin another
    // load.
    pending_.reset();
    while (p.next < p.plan.steps().size()) RunStep(p);
    auto op = p.op;
    op->built_ = true;
    Activate(std::move(p.scene));
    op->done_ = true;
    op->progress_ = 1;
    return true;
}

bool SceneRuntime::PrepareSlice(Pending& p) {
    building_ = preparing_ = p.scene.get();
    // The order is worked out once, on the first slice, and later slices carry on from
    // nextPrepare.
    if (!p.toPrepare) p.toPrepare = Lifecycle::PrepareOrder(*p.scene);
    auto started = std::chrono::steady_clock::now();
    std::vector<Ref<Component>>& list = *p.toPrepare;
    while (p.nextPrepare < list.size()) {
        // The index moves on before Prepare runs, so a component that throws is not tried again.
        Ref<Component>& c = list[p.nextPrepare++];
        try {
            // A component may have been destroyed since the list was made, so the reference is
            // tested first. Inactive ones are passed over.
            if (c && c->gameObject().activeInHierarchy()) Lifecycle::Prepare(*c);
        } catch (const std::exception& e) {
            std::string what = "preparing scene \"" + p.scene->name() + "\" failed: " + e.what();
            Log::Error(what);
            p.plan.problems()->push_back(what);
        }
        // Checked after each component, so a slice always makes progress but may overrun. With a
        // budget of 20 ms and components of 15 ms, two run and the slice ends at 30 ms.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() > prepareBudgetMs_) {
            break;
        }
    }
    building_ = preparing_ = nullptr;
    return p.nextPrepare == list.size();
}

// Each call moves the load by one stage at most while steps remain. After the last step come the
// preparing slices, and then activation, which is tried again on each call until it is allowed.
void SceneRuntime::AdvanceLoad() {
    if (!pending_) return;
    Pending& p = *pending_;
    if (p.next < p.plan.steps().size()) {
        RunStep(p);
        // A scene with faults is not prepared: it is built as it stands, and the loader gets
        // a frame to turn it down before it could be shown.
        if (p.next == p.plan.steps().size() && !p.op->problems().empty()) p.op->built_ = true;
        return;
    }
    if (!p.op->built_) {
        // When nothing is prepared ahead, the scene counts as built at once and may be activated
        // in this same call.
        if (prepareAhead() && !PrepareSlice(p)) return;
        p.op->built_ = true;
        if (!p.op->problems().empty()) return;  // preparing failed: the same frame for the loader
    }
    if (!p.op->allowSceneActivation) return;
    // p refers into pending_, so the operation and the scene are taken out before the reset. The
    // reset comes before Activate, so that a new load can begin from there.
    auto op = p.op;
    auto scene = std::move(p.scene);
    pending_.reset();
    Activate(std::move(scene));
    op->done_ = true;
    op->progress_ = 1;
}

bool SceneRuntime::AbandonLoad() {
    if (!pending_) return false;
    Pending p = std::move(*pending_);
    pending_.reset();
    Log::Info("scene \"" + p.scene->name() + "\" is not shown: its load was abandoned");
    Lifecycle::DestroyAll(*p.scene);
    // Marked done so that anyone waiting on the operation is released, though the scene was never
    // shown.
    p.op->done_ = true;
    return true;
}

void SceneRuntime::Activate(std::unique_ptr<Scene> scene) {
    // The old scene's objects are destroyed before the new scene becomes active, so the two are
    // never live together.
    Lifecycle::DestroyAll(*active_);
    active_ = std::move(scene);
    active_->live_ = true;
    Log::Info("scene \"" + active_->name() + "\" (build index " + std::to_string(active_->buildIndex()) +
              ") is active");
    // Waking may create objects and grow objects_, so a copy of the list is woken rather than the
    // list itself.
    std::vector<GameObject*> objects;
    for (auto& go : active_->objects_) objects.push_back(go.get());
    auto started = std::chrono::steady_clock::now();
    Lifecycle::Wake(objects);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    if (ms > kLongStepMs) Log::Info("scene \"" + active_->name() + "\" took " + std::to_string(ms) + " ms to wake");
    // Listeners run after the wake, so they see a scene whose objects are already up.
    for (auto& listener : listeners_) listener(*active_);
}

void SceneRuntime::BuildDetached(const std::string& name, const SceneBuilder& builder) {
    Pending p;
    p.scene = std::make_unique<Scene>(name, -1);
    p.op = std::make_shared<AsyncOperation>();
    // The previous build target is put back afterwards, as RunStep leaves building_ null; a check
    // made during another build then does not divert that build's objects.
    Scene* outer = building_;
    building_ = p.scene.get();
    builder(p.plan);
    building_ = outer;
    while (p.next < p.plan.steps().size()) RunStep(p);
    building_ = outer;
    Lifecycle::DestroyAll(*p.scene);
}

void SceneRuntime::MoveToPersistent(GameObject& root) {
    Scene& from = root.scene();
    if (&from == persistent_.get()) return;
    root.transform().SetParent(nullptr, true);
    std::vector<GameObject*> moved;
    // Collects the root and all its descendants first, because the loop below changes the scene's
    // object list.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        moved.push_back(g);
        for (Transform* child : g->transform().children()) stack.push_back(&child->gameObject());
    }
    for (GameObject* g : moved) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [&](const auto& p) { return p.get() == g; });
        // Only ownership moves; the object keeps its address, so pointers to it stay good.
        persistent_->objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        g->scene_ = persistent_.get();
        for (auto& c : g->components()) {
            Lifecycle::Unregister(from, *c);
            Lifecycle::Register(*persistent_, *c);
        }
    }
    // Objects taken from a scene that is not loaded yet are no longer among those Activate will
    // wake, so they are woken here.
    if (!from.isLoaded()) Lifecycle::Wake(moved);
}

void SceneRuntime::Reset() {
    pending_.reset();
    Lifecycle::FlushDestroys();
    Lifecycle::DestroyAll(*active_);
    Lifecycle::DestroyAll(*persistent_);
    // The active scene is replaced by a fresh empty one, while the persistent scene is emptied and
    // kept.
    active_ = std::make_unique<Scene>("", -1);
    active_->live_ = true;
    entries_.clear();
    listeners_.clear();
    prepareBudgetMs_ = kWholePrepare;
}

// The public face of the scene runtime.

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    SceneRuntime::Get().Register(std::move(name), buildIndex, std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) { return SceneRuntime::Get().Find(name) != nullptr; }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& e : SceneRuntime::Get().entries()) names.push_back(e.name);
    return names;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return SceneRuntime::Get().BeginLoad(name);
}

bool SceneManager::LoadScene(std::string_view name) { return SceneRuntime::Get().LoadNow(name); }
bool SceneManager::AbandonLoad() { return SceneRuntime::Get().AbandonLoad(); }
Scene& SceneManager::GetActiveScene() { return SceneRuntime::Get().active(); }
Scene& SceneManager::PersistentScene() { return SceneRuntime::Get().persistent(); }

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    SceneRuntime::Get().AddListener(std::move(listener));
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_) {
        if (!go->transform().parent()) roots.push_back(go.get());
    }
    return roots;
}

}  // namespace crumple
