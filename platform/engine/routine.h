#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       for (;;) { light->SetActive(!light->activeSelf()); co_await Seconds(0.5f); }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. Waits: Seconds (game time, stops while the
// time scale is 0), RealSeconds (unscaled), NextFrame, EndOfFrame, FixedStep, Until(pred),
// and co_await on another Routine, which runs it to its end. Time waits and Until resume in
// a later frame than the one they began in, after Update. A routine ends when its owner is
// destroyed or its object deactivated, or by StopCoroutine with its handle. An exception
// that escapes a routine ends it and is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace crumple {

class Component;
struct ObjectToken;
struct RoutineState;

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, FixedStep, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;  // time to reach, for GameTime / RealTime
    long frame = 0;    // frame in which the wait began
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Handle parent;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What the runtime keeps for one running routine (with the routines it awaits).
struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle root;
    Routine::Handle current;
    RoutineWait wait;
    Component* owner = nullptr;
    std::shared_ptr<ObjectToken> ownerToken;
    bool running = false;
    bool stopped = false;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Sets the wait of the routine that suspends; implemented by the runtime (needs the clock).
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred);
}  // namespace detail

struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::BeginWait(h, WaitKind::GameTime, seconds, {}); }
    void await_resume() const noexcept {}
};

struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::BeginWait(h, WaitKind::RealTime, seconds, {}); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::BeginWait(h, WaitKind::NextFrame, 0, {}); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::BeginWait(h, WaitKind::EndOfFrame, 0, {}); }
    void await_resume() const noexcept {}
};

struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::BeginWait(h, WaitKind::FixedStep, 0, {}); }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        detail::BeginWait(h, WaitKind::Until, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

}  // namespace crumple
