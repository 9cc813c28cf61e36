/*
 * Runs coroutines owned by components. Start runs a routine at once up to its first wait, and
 * three passes later resume those whose wait is over. In each state, root is the outermost
 * coroutine and current the innermost one, which is the one to resume. Ended or stopped routines
 * are destroyed by Finish, and their emptied states are removed by Sweep once no pass is running.
 */
#include "runtime/core/routine_scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/core/time_state.h"

namespace crumple {

// A finished child hands control straight to its parent, so the parent goes on within the same
// resume and no frame is lost. A root has no parent; the no-op handle returns control to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
    promise_type& p = done.promise();
    if (p.parent) {
        p.state->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

// The child shares its parent's state and becomes current, then starts at once. Its own waits
// therefore land in the state the scheduler checks.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.parent = parent;
    child.state = parent.promise().state;
    child.state->current = handle_;
    child.state->wait = {};
    return handle_;
}

void Routine::await_resume() {
    // An error kept in the child's promise surfaces at the parent's co_await, where it can be
    // caught.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace {

// The clocks are sums of frame lengths, rounded at each frame by how far the clock has run. A
// wait of a whole number of frames (a second at 12 or 60 frames a second) could then end one
// frame later when the sum falls a hair short of the wait's end, and which frame depended on
// the clock's reading when the wait began. A wait within a microsecond of its end is over.
constexpr double kDueSlack = 1e-6;

}  // namespace

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineState* state = h.promise().state;
    const TimeState& t = TheTime();
    state->wait.kind = kind;
    // Due asks for a later frame than this one, so even a wait of 0 seconds lasts until the next
    // frame.
    state->wait.frame = t.frameCount;
    state->wait.until = (kind == WaitKind::GameTime ? t.time : t.realtime) + seconds;
    state->wait.predicate = std::move(pred);
}
}  // namespace detail

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->root = routine.release();
    state->current = state->root;
    state->owner = &owner;
    state->ownerToken = owner.token();
    state->root.promise().state = state.get();
    // The reference stays good if a nested Start grows states_, since the vector holds pointers.
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    // The routine may start or stop others while it runs. The raised depth holds back their Sweep,
    // which could otherwise free this state or shift an outer pass's indices.
    ++passDepth_;
    Resume(s);
    --passDepth_;
    RoutineHandle handle{s.id};
    // A routine that ended in its first run gets an empty handle. This has to be read before Sweep
    // frees the state.
    if (!s.root) handle = {};
    Sweep();
    return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    // Cleared before the resume because BeginWait fills in the next wait during it.
    state.wait = {};
    state.current.resume();
    state.running = false;
    // A routine stopped while running was only marked, as a coroutine must not be destroyed while
    // it executes; it is destroyed here, once it has suspended.
    if (state.stopped || state.root.done()) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (!state.root) return;
    // The error lives in the root's promise, so it is reported before the destroy. The message
    // reads the owner, which must still exist.
    if (state.root.done() && state.root.promise().error) {
        try {
            std::rethrow_exception(state.root.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine on \"") + state.owner->gameObject().name +
                       "\" ended by an exception: " + e.what());
        } catch (...) {
            Log::Error("routine on \"" + state.owner->gameObject().name + "\" ended by an exception");
        }
    }
    state.root.destroy();
    state.root = {};
    state.current = {};
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& s : states_) {
        if (s->id != id || !s->root) continue;
        s->stopped = true;
        if (!s->running) Finish(*s);
    }
    Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& s : states_) {
        if (s->owner != owner || !s->root) continue;
        s->stopped = true;
        if (!s->running) Finish(*s);
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const auto& s) { return s->id == id && s->root && !s->stopped; });
}

std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(),
                                                  [](const auto& s) { return s->root && !s->stopped; }));
}

bool RoutineScheduler::Due(const RoutineState& s) const {
    const TimeState& t = TheTime();
    bool laterFrame = t.frameCount > s.wait.frame;
    switch (s.wait.kind) {
        case WaitKind::GameTime: return laterFrame && t.time >= s.wait.until - kDueSlack;
        case WaitKind::RealTime: return laterFrame && t.realtime >= s.wait.until - kDueSlack;
        case WaitKind::NextFrame: return laterFrame;
        // The predicate is not tried in the frame the wait began; an empty one never comes due.
        case WaitKind::Until: return laterFrame && s.wait.predicate && s.wait.predicate();
        // Fixed-step and end-of-frame waits have passes of their own and never come due here.
        default: return false;
    }
}

void RoutineScheduler::ResumeFrame() {
    ++passDepth_;
    // The count is taken once, so routines started during the pass are left for the next one.
    for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
        RoutineState& s = *states_[i];
        if (s.root && !s.running && !s.stopped && Due(s)) Resume(s);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::ResumeFixedStep() {
    ++passDepth_;
    for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
        RoutineState& s = *states_[i];
        // No frame check here: with three physics steps in one frame, a routine that keeps waiting
        // for a step is resumed three times.
        if (s.root && !s.running && !s.stopped && s.wait.kind == WaitKind::FixedStep) Resume(s);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++passDepth_;
    for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
        RoutineState& s = *states_[i];
        if (s.root && !s.running && !s.stopped && s.wait.kind == WaitKind::EndOfFrame) Resume(s);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // States are only removed outside of a pass, so indices stay valid while resuming.
    if (passDepth_ > 0) return;
    std::erase_if(states_, [](const auto& s) { return !s->root; });
}

// Destroys every routine without looking at its running flag, so call it from outside any routine
// or pass.
void RoutineScheduler::Reset() {
    for (auto& s : states_) {
        if (s->root) s->root.destroy();
        s->root = {};
    }
    states_.clear();
}

}  // namespace crumple
