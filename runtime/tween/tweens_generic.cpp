// Value tweens, sequences, delayed calls and the Transform shortcuts.
#include <cmath>

#include "platform/engine.h"
#include "platform/tween/tweens.h"
#include "runtime/tween/tween_core.h"

namespace crumple {
namespace {

// A t beyond 0..1 runs past the ends: from 10 to 20 at 1.1 gives 21.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }

// Unclamped, so Back and Elastic eases overshoot as they should.
template <typename T>
Tween Between(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = detail::NewTween(duration);
    // Shared because begin writes it and apply reads it, and the two lambdas are stored, and may
    // be copied, separately.
    auto start = std::make_shared<T>();
    // The getter runs when play begins, not when the tween is made, so a tween appended to a
    // sequence starts from wherever the one before it left the value.
    core->begin = [getter, start] { *start = getter(); };
    core->apply = [setter, start, end](float t) { setter(Lerp(*start, end, t)); };
    return Tween(core);
}

// Shortest signed way from a to b, in degrees.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign, so d lies between -360 and 360 and one correction is enough. From 350
    // to 10: -340 becomes 20. From 10 to 350: 340 becomes -20. A half turn keeps its sign.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The shortcuts' lambdas hold the Transform by plain reference. Binding to its game object lets
// Update end the tween, and GotoPosition skip the write, once that object is gone.
Tween BoundToObject(Tween tween, Transform& t) {
    tween.SetTarget(t.gameObject());
    return tween;
}

}  // namespace

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return Between<float>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return Between<Vector2>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return Between<Vector3>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return Between<Color>(std::move(g), std::move(s), end, duration);
}

// Both ends are fixed by the caller, so there is no begin. Nothing is bound either: unless the
// caller uses SetTarget, the tween runs on whatever happens to the objects onValue touches.
// onValue must not be empty.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = detail::NewTween(duration);
    core->apply = [from, to, onValue](float t) { onValue(Lerp(from, to, t)); };
    return Tween(core);
}

Sequence Tweens::NewSequence() {
    // Starts with no length; Place, AppendInterval and InsertCallback stretch it.
    auto core = detail::NewTween(0);
    core->isSequence = true;
    // Replaces the default ease, which would otherwise speed up and slow down the timeline as a
    // whole, on top of the children's own eases.
    core->ease = Ease::Linear;
    return Sequence(core);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    // A tween of no length completes in the frame its delay runs out, and that is the call.
    // Killing it without complete drops the call. It counts scaled time unless SetUpdate(true) is
    // used.
    return Tween(detail::NewTween(0)).SetDelay(seconds).OnComplete(std::move(callback));
}

// Works on the world position through its getter and setter, while LocalMove writes the field
// relative to the parent.
Tween Tweens::Move(Transform& t, Vector3 end, float duration) {
    return BoundToObject(To([&t] { return t.position(); }, [&t](Vector3 v) { t.setPosition(v); }, end, duration), t);
}

Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    return BoundToObject(
        To([&t] { return t.localPosition; }, [&t](Vector3 v) { t.localPosition = v; }, end, duration), t);
}

// Reads and writes x alone, so it can run beside a LocalMoveY on the same Transform. A LocalMove
// at the same time would overwrite both.
Tween Tweens::LocalMoveX(Transform& t, float x, float duration) {
    return BoundToObject(
        To([&t] { return t.localPosition.x; }, [&t](float v) { t.localPosition.x = v; }, x, duration), t);
}

Tween Tweens::LocalMoveY(Transform& t, float y, float duration) {
    return BoundToObject(
        To([&t] { return t.localPosition.y; }, [&t](float v) { t.localPosition.y = v; }, y, duration), t);
}

Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    return BoundToObject(To([&t] { return t.localScale; }, [&t](Vector3 v) { t.localScale = v; }, end, duration), t);
}

Tween Tweens::Scale(Transform& t, float uniformEnd, float duration) {
    return Scale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}

// Turns each axis the shorter way to the given angles. For a full turn or more use LocalRotateBy,
// as the difference here never exceeds 180 degrees.
Tween Tweens::LocalRotate(Transform& t, Vector3 eulerEnd, float duration) {
    auto core = detail::NewTween(duration);
    auto start = std::make_shared<Vector3>();
    auto delta = std::make_shared<Vector3>();
    // The differences depend on the rotation at the start of play, so they are worked out here and
    // not at the call.
    core->begin = [&t, start, delta, eulerEnd] {
        *start = t.localRotation.eulerAngles();
        *delta = {DeltaAngle(start->x, eulerEnd.x), DeltaAngle(start->y, eulerEnd.y), DeltaAngle(start->z, eulerEnd.z)};
    };
    // The angles may leave 0..360 on the way: from 350 to 10 it runs up to 370, which is the same
    // rotation as 10.
    core->apply = [&t, start, delta](float k) {
        Vector3 e = *start + *delta * k;
        t.localRotation = Quaternion::Euler(e.x, e.y, e.z);
    };
    return BoundToObject(Tween(core), t);
}

// The delta is not reduced to the shorter way, so 720 on one axis makes two full turns.
Tween Tweens::LocalRotateBy(Transform& t, Vector3 eulerDelta, float duration) {
    auto core = detail::NewTween(duration);
    auto start = std::make_shared<Quaternion>();
    core->begin = [&t, start] { *start = t.localRotation; };
    core->apply = [&t, start, eulerDelta](float k) {
        // Scales the angles before building the quaternion; blending between two finished
        // quaternions would lose whole turns.
        Vector3 e = eulerDelta * k;
        // Built from the stored start on each step, so rounding does not pile up. Multiplying on
        // the right turns about the object's own axes as they stood at the start.
        t.localRotation = *start * Quaternion::Euler(e.x, e.y, e.z);
    };
    return BoundToObject(Tween(core), t);
}

}  // namespace crumple
