/*
 * Drives components through Prepare, Awake, OnEnable, Start, the frame calls, OnDisable and
 * OnDestroy. Flags on each component record which steps have run, so overlapping triggers such as
 * attaching, activating and waking do not repeat them. Each scene keeps lists of its components
 * per frame call; Register fills them, Unregister leaves null slots and Compact closes the gaps.
 * Destruction is normally queued and carried out by FlushDestroys, while DestroyAll tears down a
 * scene immediately.
 */
#include "runtime/core/lifecycle.h"

#include <algorithm>

#include "runtime/core/routine_scheduler.h"

namespace crumple {
namespace {

std::vector<Ref<GameObject>> gObjectQueue;
std::vector<Ref<Component>> gComponentQueue;

// The null test covers slots emptied by Unregister; the destroying test silences a component from
// the moment it is queued, before it is freed.
bool Runs(const Component* c) { return c && c->isActiveAndEnabled() && !c->isDestroying(); }

void Subtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) Subtree(child->gameObject(), out);
}

}  // namespace

void Lifecycle::Prepare(Component& c) {
    if (c.prepared_) return;
    // Set before the call, so a Prepare that leads back to this component does not run it twice.
    c.prepared_ = true;
    c.Prepare();
}

std::vector<Ref<Component>> Lifecycle::PrepareOrder(Scene& scene) {
    std::vector<Ref<Component>> order;
    auto visit = [&](auto& self, GameObject& go) -> void {
        // An inactive object hides its whole subtree, so its children are left out as well.
        if (!go.activeInHierarchy()) return;
        for (Transform* child : go.transform().children()) self(self, child->gameObject());
        for (auto& c : go.components()) order.emplace_back(c.get());
    };
    for (GameObject* root : scene.GetRootGameObjects()) visit(visit, *root);
    return order;
}

void Lifecycle::AwakeAndEnable(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        // The claim comes before Prepare and Awake, so it is already in place when the component's
        // own code first runs.
        if (c.claimInstance_) c.claimInstance_(&c);
        Prepare(c);
        c.Awake();
    }
    // Tested after Awake because Awake may have disabled, deactivated or destroyed the component.
    // Awake itself runs even on a disabled component; only OnEnable waits for the enabled flag.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.gameObject().activeInHierarchy()) {
        c.enableCalled_ = true;
        if (!c.started_) c.gameObject().scene().startsDue_ = true;
        c.OnEnable();
    }
}

void Lifecycle::Disable(Component& c) {
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled hears
    // nothing.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void Lifecycle::Attached(Component& c) {
    GameObject& go = c.gameObject();
    // In a scene that is not loaded yet nothing runs here; Wake does the work later for the
    // objects it is given.
    if (go.scene().isLoaded() && go.activeInHierarchy()) AwakeAndEnable(c);
}

void Lifecycle::ActiveChanged(GameObject& go, bool nowActive) {
    if (!go.scene().isLoaded()) return;
    // Only the part of the subtree whose own flags are set follows the change.
    std::vector<GameObject*> affected;
    // The affected objects are collected before any callback runs, since callbacks may change the
    // hierarchy. Pushing children in reverse makes the stack yield each parent first, then its
    // children in their own order.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g != &go && !g->activeSelf()) continue;
        affected.push_back(g);
        const auto& kids = g->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (GameObject* g : affected) {
        Ref<GameObject> alive(g);
        // The index and the size are read anew each round because a callback may attach further
        // components to this object.
        for (std::size_t i = 0; alive && i < g->components().size(); ++i) {
            Component& c = *g->components()[i];
            if (nowActive) {
                AwakeAndEnable(c);
            } else {
                Disable(c);
                // Deactivating an object stops its components' routines; merely disabling a
                // component, in EnabledChanged, leaves them running.
                RoutineScheduler::Get().StopOwnedBy(&c);
            }
        }
    }
}

void Lifecycle::EnabledChanged(Component& c, bool nowEnabled) {
    // On an inactive object nothing is called; AwakeAndEnable reads the enabled flag once the
    // object becomes active.
    if (!c.gameObject().scene().isLoaded() || !c.gameObject().activeInHierarchy()) return;
    if (nowEnabled) {
        AwakeAndEnable(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::Wake(const std::vector<GameObject*>& objects) {
    // Held as Refs because waking one object may destroy another; a lost one reads as null and is
    // skipped.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& ref : refs) {
        if (!ref || !ref->activeInHierarchy()) continue;
        for (std::size_t i = 0; ref && i < ref->components().size(); ++i) {
            AwakeAndEnable(*ref->components()[i]);
        }
    }
}

void Lifecycle::MarkDestroying(GameObject& go) {
    Transform::HierarchyChanged();
    go.destroying_ = true;
    for (auto& c : go.components()) c->destroying_ = true;
    for (Transform* child : go.transform().children()) MarkDestroying(child->gameObject());
}

void Lifecycle::QueueDestroy(GameObject& go) {
    // A child of a queued object is already marked, so it is not queued a second time. A child
    // queued before its parent is freed first and detached, so the parent's turn no longer finds
    // it.
    if (go.destroying_) return;
    MarkDestroying(go);
    gObjectQueue.emplace_back(&go);
}

void Lifecycle::QueueDestroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    Transform::HierarchyChanged();
    gComponentQueue.emplace_back(&c);
}

void Lifecycle::Release(Component& c) {
    Disable(c);
    RoutineScheduler::Get().StopOwnedBy(&c);
    // A component that never woke gets no OnDestroy, just as it got no Awake.
    if (c.awoken_) c.OnDestroy();
    if (c.releaseInstance_) c.releaseInstance_(&c);
    c.releaseInstance_ = nullptr;
}

void Lifecycle::Register(Scene& scene, Component& c) {
    scene.components_.push_back(&c);
    // A component that has already started is not listed for Start again when it is registered
    // anew.
    if (!c.started_) {
        scene.unstarted_.push_back(&c);
        scene.startsDue_ = true;
    }
    if (c.frameCalls_ & Component::kFixedUpdate) scene.fixedUpdates_.push_back(&c);
    if (c.frameCalls_ & Component::kUpdate) scene.updates_.push_back(&c);
    if (c.frameCalls_ & Component::kLateUpdate) scene.lateUpdates_.push_back(&c);
}

void Lifecycle::Unregister(Scene& scene, Component& c) {
    // The slots are cleared, not erased, so a frame pass over the scene stays valid.
    auto clear = [&](std::vector<Component*>& list) {
        if (auto it = std::find(list.begin(), list.end(), &c); it != list.end()) *it = nullptr;
    };
    clear(scene.components_);
    if (!c.started_) clear(scene.unstarted_);
    if (c.frameCalls_ & Component::kFixedUpdate) clear(scene.fixedUpdates_);
    if (c.frameCalls_ & Component::kUpdate) clear(scene.updates_);
    if (c.frameCalls_ & Component::kLateUpdate) clear(scene.lateUpdates_);
    scene.holes_ = true;
}

void Lifecycle::Compact(Scene& scene) {
    if (!scene.holes_) return;
    scene.holes_ = false;
    for (auto* list : {&scene.components_, &scene.unstarted_, &scene.fixedUpdates_, &scene.updates_,
                       &scene.lateUpdates_}) {
        // Erasing shifts the later entries, so this must not run during a pass over the same
        // lists, or components would be skipped.
        std::erase(*list, nullptr);
    }
}

void Lifecycle::FlushDestroys() {
    while (!gObjectQueue.empty() || !gComponentQueue.empty()) {
        // The queue is moved out first, so a destroy requested by a callback lands in the emptied
        // queue and is handled in the next round instead of growing the list being walked.
        auto components = std::move(gComponentQueue);
        gComponentQueue.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            Release(*c);
            GameObject& go = c->gameObject();
            Unregister(go.scene(), *c);
            Compact(go.scene());
            // This frees the component, so it must follow Release and Unregister, which still use
            // it.
            std::erase_if(go.components_, [&](const auto& p) { return p.get() == c; });
        }

        auto objects = std::move(gObjectQueue);
        gObjectQueue.clear();
        for (auto& ref : objects) {
            GameObject* root = ref.get();
            if (!root) continue;
            std::vector<GameObject*> doomed;
            Subtree(*root, doomed);
            for (GameObject* g : doomed) {
                // The whole subtree is released before any of it is freed, so each OnDestroy can
                // still reach its relatives.
                for (auto& c : g->components_) Release(*c);
            }
            // Detaches the root from a surviving parent, which would otherwise keep a pointer to
            // freed memory.
            root->transform().SetParent(nullptr, true);
            Scene& scene = root->scene();
            for (GameObject* g : doomed) {
                for (auto& c : g->components_) Unregister(scene, *c);
            }
            Compact(scene);
            // Free after every pointer into the subtree is gone from the scene.
            std::vector<std::unique_ptr<GameObject>> freed;
            for (auto& owned : scene.objects_) {
                if (owned && std::find(doomed.begin(), doomed.end(), owned.get()) != doomed.end()) {
                    freed.push_back(std::move(owned));
                }
            }
            std::erase(scene.objects_, nullptr);
            freed.clear();
        }
    }
}

void Lifecycle::DestroyAll(Scene& scene) {
    // Index loops: an OnDisable or OnDestroy may still create objects in the dying scene.
    auto& objects = scene.objects_;
    // Everything is marked, then everything disabled, and only then does the first OnDestroy run.
    // Release calls Disable again, which does nothing for components already disabled.
    for (std::size_t i = 0; i < objects.size(); ++i) MarkDestroying(*objects[i]);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t k = 0; k < objects[i]->components_.size(); ++k) Disable(*objects[i]->components_[k]);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t k = 0; k < objects[i]->components_.size(); ++k) Release(*objects[i]->components_[k]);
    }
    for (auto* list : {&scene.components_, &scene.unstarted_, &scene.fixedUpdates_, &scene.updates_,
                       &scene.lateUpdates_}) {
        list->clear();
    }
    for (auto& go : objects) {
        // The links are cut first so that no transform points at a relative freed before it.
        go->transform_.parent_ = nullptr;
        go->transform_.children_.clear();
    }
    std::vector<std::unique_ptr<GameObject>> freed = std::move(objects);
    objects.clear();
    freed.clear();
}

void Lifecycle::RunStarts(Scene& scene) {
    // Only an OnEnable makes an unstarted component due, so without one there is nothing to do.
    if (!scene.startsDue_) return;
    // Cleared before the loop, so a component enabled by a Start raises it again for the next
    // call.
    scene.startsDue_ = false;
    // Components added by a Start are started in the same pass.
    auto& unstarted = scene.unstarted_;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* c = unstarted[i];
        if (Runs(c) && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    // Components that could not run yet stay listed; AwakeAndEnable marks the scene due again when
    // they are enabled.
    std::erase_if(unstarted, [](const Component* c) { return !c || c->started_; });
}

// Components added during a pass wait for the next one; destroyed ones leave empty slots.
void Lifecycle::RunPass(const std::vector<Component*>& list, void (Component::*call)()) {
    for (std::size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
        Component* c = list[i];
        // Nothing gets a frame call before its Start. A component attached during Update is
        // started in the next frame, after that frame's fixed steps, so its first Update comes
        // before its first FixedUpdate.
        if (Runs(c) && c->started_) (c->*call)();
    }
}

void Lifecycle::RunFixedUpdate(Scene& scene) { RunPass(scene.fixedUpdates_, &Component::FixedUpdate); }

void Lifecycle::RunUpdate(Scene& scene) { RunPass(scene.updates_, &Component::Update); }

void Lifecycle::RunLateUpdate(Scene& scene) { RunPass(scene.lateUpdates_, &Component::LateUpdate); }

}  // namespace crumple
