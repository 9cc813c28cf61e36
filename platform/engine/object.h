#pragma once
// The base of scene objects and components, and weak references to them.
//
// A Ref<T> reads empty once its target has been destroyed (at the end of the frame in which
// Destroy was called), so "does it still exist?" is a plain bool test and never dangles.
#include <memory>
#include <string>

namespace crumple {

class Object;

struct ObjectToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : token_(std::make_shared<ObjectToken>(ObjectToken{this})) {}
    virtual ~Object() { token_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectToken>& token() const { return token_; }
    // True from the call to Destroy until the object is gone at the end of the frame.
    bool isDestroying() const { return destroying_; }

protected:
    friend class Lifecycle;
    bool destroying_ = false;

private:
    std::shared_ptr<ObjectToken> token_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->token();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<ObjectToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace crumple
