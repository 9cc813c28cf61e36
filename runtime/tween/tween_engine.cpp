// The tween engine: the list of running tweens, advanced once a frame after LateUpdate.
#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/tween/tweens.h"
#include "runtime/core/engine_loop.h"
#include "runtime/tween/tween_core.h"

namespace crumple::detail {
namespace {

// Float frame times summed in doubles land a hair short of round durations.
constexpr double kEpsilon = 1e-6;

struct TweenEngine {
    // Killed tweens stay in this list, marked finished, until the sweep at the end of Update, so
    // its size is not the number of live tweens.
    std::vector<std::shared_ptr<TweenCore>> running;
    std::uint64_t nextId = 1;
    bool hooked = false;
};

// A function-local static, built on first use, so a tween made during another file's static
// initialization still finds an engine.
TweenEngine& Engine_() {
    static TweenEngine engine;
    return engine;
}

// Moves one tween by dt: the delay first, then the play position, then the callbacks. OnUpdate
// comes after the value is written, so it sees this frame's value.
void Advance(TweenCore& tween, double dt) {
    if (tween.delayLeft > 0) {
        tween.delayLeft -= dt;
        if (tween.delayLeft > kEpsilon) return;
        // A frame that outlasts the delay spends the rest on play: with 0.05 s left and a 0.08 s
        // frame, delayLeft becomes -0.03 and the tween plays 0.03 s at once.
        dt = -tween.delayLeft;
        tween.delayLeft = 0;
    }
    Begin(tween);
    double span = tween.Span();
    tween.position += dt;
    // Snapping to the exact span lets the end test below and Locate compare without a tolerance.
    // An endless tween has a span of -1 and skips both.
    if (span >= 0 && tween.position >= span - kEpsilon) tween.position = span;
    GotoPosition(tween, tween.position);
    if (tween.onUpdate) tween.onUpdate();
    // OnUpdate may have killed the tween, hence the second look at finished.
    if (span >= 0 && tween.position >= span && !tween.finished) Finish(tween, true);
}

void Update(float unscaledDt) {
    TweenEngine& engine = Engine_();
    // A callback may start or kill tweens, so work on a snapshot of the list.
    auto snapshot = engine.running;
    for (auto& tween : snapshot) {
        // Checked here and not when the snapshot is taken, because a callback of an earlier tween
        // in this loop may have killed or paused this one.
        if (tween->finished || tween->paused) continue;
        if (tween->TargetGone()) {
            // The target died, so OnComplete is not called, but OnKill still is.
            Finish(*tween, false);
            continue;
        }
        Advance(*tween, tween->unscaled ? unscaledDt : Time::deltaTime());
    }
    // Removal waits until the loop is over; killing a tween in a callback just sets its flag and
    // never shifts the vector.
    std::erase_if(engine.running, [](const auto& t) { return t->finished || t->nested; });
}

void Hook() {
    TweenEngine& engine = Engine_();
    if (engine.hooked) return;
    engine.hooked = true;
    Engine::hooks().late.push_back(Update);
    // Clearing hooked makes the next NewTween register both hooks again. nextId is left alone, so
    // ids do not repeat after a reset.
    Engine::hooks().reset.push_back([] {
        TweenEngine& e = Engine_();
        e.running.clear();
        e.hooked = false;
    });
}

struct LoopPoint {
    double local = 0;    // time within the loop, already turned round on a yoyo's way back
    long long loop = 0;
    bool back = false;
};

LoopPoint Locate(const TweenCore& tween, double position) {
    if (tween.duration <= 0) return {0, 0, false};
    double span = tween.Span();
    // The very end belongs to the last loop, not to the start of one more: duration 2 with 3 loops
    // at position 6 gives local 2 in loop 2, where the division below would give local 0 in loop
    // 3. A yoyo with an even loop count ends at local 0, its start.
    if (span >= 0 && position >= span) {
        long long last = std::max(tween.loops, 1) - 1;
        bool back = tween.loopType == LoopType::Yoyo && last % 2 == 1;
        return {back ? 0 : tween.duration, last, back};
    }
    long long loop = static_cast<long long>(std::floor(position / tween.duration));
    double local = position - static_cast<double>(loop) * tween.duration;
    bool back = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
    return {back ? tween.duration - local : local, loop, back};
}

void PlayTimeline(TweenCore& seq, double local, const LoopPoint& at) {
    // Each loop fires the callbacks again; a yoyo's way back fires none.
    if (at.loop != seq.timelineLoop) {
        seq.timelineLoop = at.loop;
        // Below zero, so that a callback placed at 0 passes the "after the cursor" test.
        seq.sequenceCursor = -1;
    }
    // Rewind tweens not reached yet, latest first, so the earliest start value is the one left.
    for (auto it = seq.timeline.rbegin(); it != seq.timeline.rend(); ++it) {
        if (it->tween && it->tween->started && local < it->at + it->tween->delay) {
            GotoPosition(*it->tween, 0);
        }
    }
    // Callbacks run inside this loop cannot grow the timeline through the Sequence methods, since
    // those refuse once the sequence has started.
    for (TimelineEntry& entry : seq.timeline) {
        if (!entry.tween) {
            // Fires callbacks in the stretch after the cursor up to and including local, so one
            // that falls exactly on a frame's time fires in that frame and not again in the next.
            if (!at.back && entry.callback && entry.at > seq.sequenceCursor && entry.at <= local) entry.callback();
            continue;
        }
        TweenCore& child = *entry.tween;
        double start = entry.at + child.delay;
        if (child.finished || local < start) continue;
        Begin(child);
        // An endless child counts as a single loop here, as it does in Place; otherwise the
        // sequence could never get past it.
        double span = child.Span() < 0 ? child.duration : child.Span();
        double position = std::min(local - start, span);
        GotoPosition(child, position);
        // The child is not finished here, so a later loop can play it again; completeCalled keeps
        // its OnComplete from repeating with those loops.
        if (position >= span && !child.completeCalled) {
            child.completeCalled = true;
            if (child.onComplete) child.onComplete();
        }
    }
    // Set after the callbacks, as they are tested against the previous cursor.
    if (!at.back) seq.sequenceCursor = local;
}

}  // namespace

// The tween is in the running list on return, so it plays from the next Update without a call to
// Play. A negative duration becomes 0.
std::shared_ptr<TweenCore> NewTween(double duration) {
    Hook();
    auto tween = std::make_shared<TweenCore>();
    tween->id = Engine_().nextId++;
    tween->duration = std::max(0.0, duration);
    tween->ease = Tweens::defaultEase;
    Engine_().running.push_back(tween);
    return tween;
}

void Begin(TweenCore& tween) {
    if (tween.started) return;
    // Set before the getter runs, so a nested call does not read the start twice. It also closes
    // the settings that depend on an unstarted tween, such as SetDelay and Append.
    tween.started = true;
    if (tween.begin) tween.begin();
}

void GotoPosition(TweenCore& tween, double position) {
    if (tween.TargetGone()) return;
    LoopPoint at = Locate(tween, position);
    // A tween of no length counts as fully played, so it lands on its end value at once.
    float progress = tween.duration > 0 ? static_cast<float>(at.local / tween.duration) : 1.0f;
    float eased = EvaluateEase(tween.ease, progress);
    if (tween.isSequence) {
        // Crossing into a new loop: the last one plays to its end first, callbacks and all.
        bool forwardBefore = tween.loopType != LoopType::Yoyo || tween.timelineLoop % 2 == 0;
        // With duration 1, a step from 0.9 to 1.1 first plays the old loop to 1.0, so a callback
        // at 0.95 still fires, and then plays 0.1 of the new loop. A timelineLoop of -1 means
        // nothing has played yet.
        if (tween.timelineLoop >= 0 && at.loop > tween.timelineLoop && forwardBefore) {
            PlayTimeline(tween, tween.duration, {tween.duration, tween.timelineLoop, false});
        }
        // The sequence's own ease bends the time of the whole timeline; with Linear, local time
        // passes unchanged.
        PlayTimeline(tween, eased * tween.duration, at);
    } else if (tween.apply) {
        tween.apply(eased);
    }
}

void Finish(TweenCore& tween, bool callComplete) {
    if (tween.finished) return;
    // Set before the callbacks, so a Kill from inside one finds the tween already dead and does
    // nothing.
    tween.finished = true;
    if (callComplete && !tween.completeCalled) {
        tween.completeCalled = true;
        if (tween.onComplete) tween.onComplete();
    }
    // Runs on normal completion too, which makes OnKill the place for cleanup that must happen
    // either way.
    if (tween.onKill) tween.onKill();
}

}  // namespace crumple::detail

namespace crumple {

// Read once per tween, in NewTween; changing it leaves existing tweens as they are.
Ease Tweens::defaultEase = Ease::OutQuad;

int Tweens::Kill(const Object& target, bool complete) {
    int killed = 0;
    auto snapshot = detail::Engine_().running;
    for (auto& core : snapshot) {
        // Keys are compared by address, and a tween may hold several, so a widget's tween can be
        // found by its component or by its game object.
        if (core->finished || std::find(core->targetKeys.begin(), core->targetKeys.end(), &target) == core->targetKeys.end()) {
            continue;
        }
        Tween(core).Kill(complete);
        ++killed;
    }
    return killed;
}

void Tweens::KillAll(bool complete) {
    // Works on a copy because OnComplete and OnKill may start tweens; those new ones are not
    // killed by this call.
    auto snapshot = detail::Engine_().running;
    for (auto& core : snapshot) Tween(core).Kill(complete);
}

int Tweens::ActiveCount() {
    auto& running = detail::Engine_().running;
    // Filters by the flags because finished tweens wait in the list for the sweep. Paused tweens
    // count as active.
    return static_cast<int>(std::count_if(running.begin(), running.end(),
                                          [](const auto& t) { return !t->finished && !t->nested; }));
}

}  // namespace crumple
