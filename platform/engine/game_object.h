#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and components.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace crumple {

class Scene;

template <typename T>
concept HasInstance = requires { { T::Instance } -> std::same_as<T*&>; };

class GameObject : public Object {
public:
    // Creates an object in the scene being built, or else in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        component->frameCalls_ = FrameCallsOf<T>();
        if constexpr (HasInstance<T>) {
            component->claimInstance_ = [](Component* c) { T::Instance = static_cast<T*>(c); };
            component->releaseInstance_ = [](Component* c) {
                if (T::Instance == c) T::Instance = nullptr;
            };
        }
        Attach(std::move(owned));
        return component;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
        }
        return out;
    }
    // This object, then its parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // This object and every object below it, depth first.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitInChildren<T>(*this, includeInactive, [&](T* c) {
            out.push_back(c);
            return false;
        });
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInChildren<T>(*this, includeInactive, [&](T* c) {
            found = c;
            return true;
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups across the loaded scenes (the active one and the persistent set).
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // "Root/Child/Grandchild" from a root object; finds inactive objects too.
    static GameObject* FindByPath(std::string_view path);
    // An active object with this name anywhere.
    static GameObject* Find(std::string_view name);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneRuntime;
    GameObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);

    // A class overrides a call when its member is no longer Component's own empty one.
    template <typename T>
    static constexpr std::uint8_t FrameCallsOf() {
        using Own = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Own> ? 0 : Component::kFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Own> ? 0 : Component::kUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Own> ? 0 : Component::kLateUpdate);
    }

    // Calls `visit` with each T of `go` and below, depth first, until it returns true.
    template <typename T, typename Visit>
    static bool VisitInChildren(const GameObject& go, bool includeInactive, const Visit& visit) {
        if (!includeInactive && !go.activeInHierarchy()) return false;
        for (const auto& c : go.components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying() && visit(t)) return true;
        }
        for (Transform* child : go.transform_.children()) {
            if (VisitInChildren<T>(child->gameObject(), includeInactive, visit)) return true;
        }
        return false;
    }

    Transform transform_{*this};
    Scene* scene_;
    bool activeSelf_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Destroys at the end of the frame (children with their parent).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object (with its children) to the set that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

// Calls `visit` with each live component of the loaded scenes, in order, until it returns true.
void VisitAllComponents(const std::function<bool(Component*)>& visit);
// Every component of type T on active objects of the loaded scenes.
template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    VisitAllComponents([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c); t && t->gameObject().activeInHierarchy()) out.push_back(t);
        return false;
    });
    return out;
}
template <typename T>
T* FindObjectOfType() {
    T* found = nullptr;
    VisitAllComponents([&](Component* c) {
        auto* t = dynamic_cast<T*>(c);
        if (t && t->gameObject().activeInHierarchy()) found = t;
        return found != nullptr;
    });
    return found;
}

}  // namespace crumple
