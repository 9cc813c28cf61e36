#pragma once
// What the tween engine keeps for one tween or sequence.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace crumple::detail {

struct TweenCore;

struct TimelineEntry {
    double at = 0;                        // start on the sequence's timeline
    std::shared_ptr<TweenCore> tween;     // or, for a callback entry, none
    std::function<void()> callback;
};

struct TweenCore {
    std::uint64_t id = 0;
    double duration = 0;                  // one loop
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;                        // < 0: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;

    std::function<void()> begin;          // reads the start value
    std::function<void(float)> apply;     // writes the value at an eased progress
    std::function<void()> onComplete, onUpdate, onKill;

    // Liveness of the bound object and the keys Tweens::Kill finds it by.
    std::shared_ptr<ObjectToken> targetToken;
    std::vector<const Object*> targetKeys;

    // Sequences only.
    bool isSequence = false;
    std::vector<TimelineEntry> timeline;
    double lastAppendAt = 0;
    double sequenceCursor = -1;           // local time reached in this loop, for callbacks
    long long timelineLoop = -1;

    // Play state.
    double delayLeft = 0;
    double position = 0;                  // after the delay, over all loops
    bool started = false;
    bool finished = false;                // completed or killed
    bool nested = false;                  // driven by a sequence
    bool completeCalled = false;

    double Span() const { return loops < 0 ? -1 : duration * (loops < 1 ? 1 : loops); }
    bool TargetGone() const { return targetToken && !targetToken->object; }
};

// Registers a new top-level tween with the engine (and the engine's hook on first use).
std::shared_ptr<TweenCore> NewTween(double duration);
// Moves a tween to the play position (the delay already waited out).
void GotoPosition(TweenCore& tween, double position);
// Reads start values on first start.
void Begin(TweenCore& tween);
// Ends the tween: calls OnComplete when asked, then OnKill.
void Finish(TweenCore& tween, bool callComplete);

}  // namespace crumple::detail
