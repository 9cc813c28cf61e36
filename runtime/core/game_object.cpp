/*
 * Creates game objects, attaches components, tracks whether objects are active and searches the
 * live scenes. A scene owns its objects and an object owns its components, so the raw pointers
 * handed out here are borrowed. Changes that components must hear about go to Lifecycle, which
 * makes the actual calls into them. Destruction is only queued here, and the searches pass over
 * anything already marked for it.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/scene.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/routine_scheduler.h"
#include "runtime/core/scene_runtime.h"

namespace crumple {

GameObject::GameObject(std::string name_, Scene& scene) : name(std::move(name_)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Scene& scene = SceneRuntime::Get().creationScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    scene.objects_.push_back(std::move(owned));
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name));
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Compares the effective state, not the flag: under an inactive parent the flag changes but no
    // component is told. It takes effect when the parent is activated.
    bool before = activeInHierarchy();
    activeSelf_ = value;
    bool after = activeInHierarchy();
    if (before != after && !destroying_) Lifecycle::ActiveChanged(*this, after);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner must be set and the component stored before the Lifecycle calls below, since
    // Attached reads the owner and may run Awake and OnEnable before this method returns.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Transform::HierarchyChanged();
    Lifecycle::Register(*scene_, *c);
    Lifecycle::Attached(*c);
}

namespace {

// Visits objects scene by scene until visit returns true, which ends the whole search and not just
// the current scene.
template <typename Visit>
void ForEachLiveObject(Visit visit) {
    for (Scene* scene : SceneRuntime::Get().liveScenes()) {
        for (const auto& go : scene->objects()) {
            if (go && !go->isDestroying() && visit(*go)) return;
        }
    }
}

}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
        if (go.tag == tag && go.activeInHierarchy()) found = &go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachLiveObject([&](GameObject& go) {
        if (go.tag == tag && go.activeInHierarchy()) out.push_back(&go);
        return false;
    });
    return out;
}

GameObject* GameObject::FindByPath(std::string_view path) {
    std::string_view rootName = path.substr(0, path.find('/'));
    // "A/B/C" splits into the root "A" and the rest "B/C". The size test keeps substr from
    // starting past the end when there is no slash; "A" and "A/" both leave the rest empty and
    // name the root itself.
    std::string_view rest = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : "";
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
        // Activity is not tested here, unlike in Find, so inactive objects can be reached by path.
        // If several roots share the name, the search goes on until one of them contains the rest.
        if (go.transform().parent() || go.name != rootName) return false;
        if (rest.empty()) {
            found = &go;
        } else if (Transform* t = go.transform().Find(rest)) {
            found = &t->gameObject();
        }
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
        if (go.name == name && go.activeInHierarchy()) found = &go;
        return found != nullptr;
    });
    return found;
}

void Destroy(GameObject* object) {
    // The object stays valid until Lifecycle::FlushDestroys runs; until then it is only marked,
    // along with its subtree.
    if (object) Lifecycle::QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::QueueDestroy(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    // Only whole trees move: a child takes its root along.
    if (object) SceneRuntime::Get().MoveToPersistent(object->transform().root()->gameObject());
}

void VisitAllComponents(const std::function<bool(Component*)>& visit) {
    for (Scene* scene : SceneRuntime::Get().liveScenes()) {
        for (Component* c : scene->components()) {
            // Components that are disabled or on inactive objects are visited too; a visitor that
            // wants only running ones must check.
            if (c && !c->isDestroying() && visit(c)) return;
        }
    }
}

}  // namespace crumple
