#pragma once
// A running animation, held by a light handle. Handles are weak: a tween lives until it
// completes or is killed, whether or not anyone keeps its handle; a handle to a finished
// tween is inert (every call does nothing, IsActive() is false).
//
//   Tweens::Fade(*image, 0, 0.5f).SetDelay(1).SetEase(Ease::InSine).OnComplete([] { ... });
//
// A tween waits out its delay, then reads its start value (so it starts from wherever the
// value is at that moment), runs for its duration once per loop and ends exactly on its end
// value. Tweens advance after LateUpdate, by game time (stopped at time scale 0) or, with
// SetUpdate(true), by unscaled time. A tween bound to an object dies quietly with it.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/ease.h"

namespace crumple {

class Object;
namespace detail {
struct TweenCore;
}

enum class LoopType {
    Restart,  // every loop runs start -> end
    Yoyo,     // odd loops run back, end -> start
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0 repeats for ever (never completes); 0 and 1 both mean a single run.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaledTime);
    // Binds the tween to an object: when it is destroyed the tween is killed (no OnComplete).
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Stops the tween where it is; with complete, first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    // One loop, or every loop (negative for a tween that loops for ever).
    float Duration(bool includeLoops = false) const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<detail::TweenCore> Live() const;
    std::shared_ptr<detail::TweenCore> core_;
};

// A tween made of tweens placed on a timeline. A tween put in a sequence is driven by it
// and no longer runs on its own; its delay counts as part of its place on the timeline.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);           // after everything so far
    Sequence& Join(const Tween& tween);             // at the start of the last appended
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace crumple
