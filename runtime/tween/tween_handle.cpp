// The Tween and Sequence handles: settings, control and timeline building.
#include <algorithm>

#include "platform/tween/tween.h"
#include "runtime/tween/tween_core.h"

namespace crumple {

using detail::TweenCore;

// The setters and controls below go through this, so on an empty or finished handle they quietly
// do nothing. The returned pointer also keeps the core alive while callbacks run.
std::shared_ptr<TweenCore> Tween::Live() const {
    return core_ && !core_->finished ? core_ : nullptr;
}

// Allowed during play: the next step uses the new curve at the same progress, so the value may
// jump.
Tween& Tween::SetEase(Ease ease) {
    if (auto c = Live()) c->ease = ease;
    return *this;
}

// Call it before adding the tween to a sequence: Place works the delay into the sequence's length
// once and does not look again.
Tween& Tween::SetDelay(float seconds) {
    if (auto c = Live(); c && !c->started) {
        c->delay = std::max(0.0f, seconds);
        // delay stays as set, for sequences to place the child by; delayLeft is the copy that
        // Advance counts down.
        c->delayLeft = c->delay;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Live()) {
        // 0 becomes one loop; a negative count stays and means endless.
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto c = Live()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto c = Live()) {
        c->targetToken = target.token();
        // A second call replaces the token but adds to the keys: the last target decides how long
        // the tween lives, while Tweens::Kill still finds it by the earlier ones.
        c->targetKeys.push_back(&target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Live()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Live()) c->onKill = std::move(callback);
    return *this;
}

// Update skips a paused tween altogether, so its delay stops counting as well.
void Tween::Pause() {
    if (auto c = Live()) c->paused = true;
}

void Tween::Play() {
    if (auto c = Live()) c->paused = false;
}

void Tween::Kill(bool complete) {
    auto c = Live();
    if (!c) return;
    // Completing a finite tween jumps to the end of its last loop. Begin comes first, since a
    // tween still in its delay has not read its start value. With the target gone nothing is
    // written, but OnComplete still runs.
    if (complete && !c->TargetGone()) {
        detail::Begin(*c);
        double span = c->Span();
        c->position = span >= 0 ? span : c->duration;
        detail::GotoPosition(*c, c->position);
    }
    detail::Finish(*c, complete);
}

bool Tween::IsActive() const { return Live() != nullptr; }

// True during the delay as well; just a pause or the end makes it false.
bool Tween::IsPlaying() const {
    auto c = Live();
    return c && !c->paused;
}

// Reads core_ and not Live(), so a finished tween still reports where it stopped. The delay is not
// included.
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0; }

// With includeLoops, an endless tween gives -1.
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->Span() : core_->duration);
}

namespace {

// Takes a tween off the engine's own list: from now on the sequence drives it.
bool Adopt(TweenCore& seq, const Tween& tween) {
    auto child = tween.core();
    // A started tween has already read its start value, and a nested one belongs to another
    // sequence. On refusal the caller skips Place and the sequence stays unchanged.
    if (!child || child->finished || child->nested || child->started || child.get() == &seq) return false;
    child->nested = true;
    return true;
}

void Place(TweenCore& seq, double at, const std::shared_ptr<TweenCore>& child) {
    double span = child->Span() < 0 ? child->duration : child->Span();
    seq.timeline.push_back({at, child, {}});
    // Insert comes through here too, so a Join after an Insert starts with the inserted tween.
    seq.lastAppendAt = at;
    // The end moves only if the child reaches past it: at 1 with a delay of 0.5 and two loops of 1
    // s, the sequence becomes at least 3.5 s long.
    seq.duration = std::max(seq.duration, at + child->delay + span);
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    auto seq = core();
    // Starts at the end of the whole timeline, not of the last tween added: after a 1 s tween
    // joined by a 3 s one, the next starts at 3.
    if (seq && !seq->started && Adopt(*seq, tween)) Place(*seq, seq->duration, tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto seq = core();
    if (seq && !seq->started && Adopt(*seq, tween)) Place(*seq, seq->lastAppendAt, tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    auto seq = core();
    if (seq && !seq->started && Adopt(*seq, tween)) Place(*seq, std::max(0.0f, atSeconds), tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastAppendAt alone, so a Join after an interval still starts with the tween before
    // it.
    if (auto seq = core(); seq && !seq->started) seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Sits at the current end and takes no time; a tween appended next starts at the same moment.
    if (auto seq = core(); seq && !seq->started) seq->timeline.push_back({seq->duration, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto seq = core(); seq && !seq->started) {
        double at = std::max(0.0f, atSeconds);
        seq->timeline.push_back({at, nullptr, std::move(callback)});
        // Local time stops at the duration, so a callback at 5 on a 2 s sequence would never be
        // reached without stretching it to 5.
        seq->duration = std::max(seq->duration, at);
    }
    return *this;
}

}  // namespace crumple
