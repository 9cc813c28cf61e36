#pragma once
// Making tweens: generic value tweens and shortcuts for the usual targets.
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/tween/tween.h"

namespace crumple {

class Transform;
class RectTransform;
class Image;
class Text;
class Graphic;
class Slider;
class ScrollRect;

class Tweens {
public:
    // The ease a new tween gets (out-quad unless changed).
    static Ease defaultEase;

    // A value from getter() (read when the tween starts) to end, written through setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // A plain value from..to handed to onValue each frame.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Sequence NewSequence();
    // Waits, then calls back (a tween with nothing to animate).
    static Tween DelayedCall(float seconds, std::function<void()> callback);

    static Tween Move(Transform& t, Vector3 worldEnd, float duration);
    static Tween LocalMove(Transform& t, Vector3 localEnd, float duration);
    static Tween LocalMoveX(Transform& t, float x, float duration);
    static Tween LocalMoveY(Transform& t, float y, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float uniformEnd, float duration);
    // To these local Euler angles, each angle by its shortest way round.
    static Tween LocalRotate(Transform& t, Vector3 eulerEnd, float duration);
    // By these Euler degrees from wherever it is (whole turns included).
    static Tween LocalRotateBy(Transform& t, Vector3 eulerDelta, float duration);

    static Tween AnchorPos(RectTransform& rt, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform& rt, float x, float duration);
    static Tween AnchorPosY(RectTransform& rt, float y, float duration);
    static Tween SizeDelta(RectTransform& rt, Vector2 end, float duration);

    static Tween Fade(Graphic& g, float alpha, float duration);
    static Tween ColorTo(Graphic& g, Color end, float duration);
    static Tween Fill(Image& image, float end, float duration);
    static Tween SliderValue(Slider& slider, float end, float duration);
    static Tween ScrollPosition(ScrollRect& scroll, Vector2 normalizedEnd, float duration);

    // Types the end text in over the duration; the part not yet shown is random upper-case
    // letters when scramble is set (spaces stay spaces), else it is left off.
    static Tween TypeText(Text& text, std::string end, float duration, bool scramble = false);

    // Kills every running tween bound to the target (see Tween::SetTarget; shortcuts bind
    // their tweens to the component they animate and to its object).
    static int Kill(const Object& target, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
};

}  // namespace crumple
