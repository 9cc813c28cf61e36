#pragma once
// A component: behaviour attached to a GameObject, called by the runtime in the frame order
//   Prepare (work from its fields alone, see below), Awake (on creation, or on first
//   activation of its object), OnEnable, Start (before its
//   first Update), FixedUpdate (each physics step), Update, LateUpdate, OnDisable, OnDestroy,
// and the physics callbacks. A class that declares `static inline T* Instance = nullptr;`
// gets it set when the component awakes in a live scene (so a scene still loading in the
// background never takes it from the one on screen) and cleared when it is destroyed.
#include <cstdint>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace crumple {

class GameObject;
class Transform;
struct Collision;
class Collider;
template <typename T>
class ComponentClass;  // platform/engine/component_class.h: what scene files may set

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled, on an active object, and awake in a loaded scene.
    bool isActiveAndEnabled() const { return enableCalled_; }

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    template <typename T>
    T* GetComponent() const;

    // Work that needs nothing but the component's own fields and the scene it is built in
    // (generating meshes and colliders): a scene loading in the background runs it a slice a
    // frame before the scene goes live, so its wake is not one long frame; a component that
    // wakes without that runs it just before Awake. It runs once.
    virtual void Prepare() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnJointBreak(float /*breakForce*/) {}

    // Whether the class overrides FixedUpdate, Update or LateUpdate: it does something every
    // frame (scenery batching leaves what such a component may move alone).
    bool runsEachFrame() const { return frameCalls_ != 0; }

private:
    friend class GameObject;
    friend class Lifecycle;
    // The per-frame calls a class overrides; the frame calls a component only for those.
    enum FrameCall : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    GameObject* gameObject_ = nullptr;
    void (*claimInstance_)(Component*) = nullptr;
    void (*releaseInstance_)(Component*) = nullptr;
    bool enabled_ = true;
    bool prepared_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    std::uint8_t frameCalls_ = 0;
};

}  // namespace crumple
