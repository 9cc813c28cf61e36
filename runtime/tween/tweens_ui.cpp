// Shortcuts for widgets: anchored moves, sizes, fades, colours, fills, sliders, scrolling,
// and typed-in text.
#include <memory>
#include <random>

#include "platform/tween/tweens.h"
#include "platform/ui.h"
#include "runtime/tween/tween_core.h"

namespace crumple {
namespace {

// Bound to the component (it dies with it) and found by it or its object.
Tween Bound(Tween tween, Component& c) {
    // The component's token decides the tween's life; the line below adds just a search key, so
    // Tweens::Kill works with either object. The handle must not be empty, since core() is used
    // unchecked.
    tween.SetTarget(c);
    tween.core()->targetKeys.push_back(&c.gameObject());
    return tween;
}

// Splits UTF-8 into code points, so typing never shows half a character. A combining mark counts
// as a character of its own.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char lead = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: bytes C3 A9 21 split into one piece of 2 and one of 1. A
        // stray continuation byte counts as 1, and substr shortens a character cut off at the end
        // of the string, so the loop still ends.
        std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace

Tween Tweens::AnchorPos(RectTransform& rt, Vector2 end, float duration) {
    return Bound(To([&rt] { return rt.anchoredPosition; }, [&rt](Vector2 v) { rt.anchoredPosition = v; }, end, duration), rt);
}

// Touches x alone, so it can run together with an AnchorPosY on the same widget.
Tween Tweens::AnchorPosX(RectTransform& rt, float x, float duration) {
    return Bound(To([&rt] { return rt.anchoredPosition.x; }, [&rt](float v) { rt.anchoredPosition.x = v; }, x, duration), rt);
}

Tween Tweens::AnchorPosY(RectTransform& rt, float y, float duration) {
    return Bound(To([&rt] { return rt.anchoredPosition.y; }, [&rt](float v) { rt.anchoredPosition.y = v; }, y, duration), rt);
}

Tween Tweens::SizeDelta(RectTransform& rt, Vector2 end, float duration) {
    return Bound(To([&rt] { return rt.sizeDelta; }, [&rt](Vector2 v) { rt.sizeDelta = v; }, end, duration), rt);
}

// Writes alpha and leaves the colour channels to others. ColorTo writes alpha as well, so when
// both run on one graphic, the one that advances later in the frame decides it.
Tween Tweens::Fade(Graphic& g, float alpha, float duration) {
    return Bound(To([&g] { return g.color.a; }, [&g](float v) { g.color.a = v; }, alpha, duration), g);
}

Tween Tweens::ColorTo(Graphic& g, Color end, float duration) {
    return Bound(To([&g] { return g.color; }, [&g](Color c) { g.color = c; }, end, duration), g);
}

Tween Tweens::Fill(Image& image, float end, float duration) {
    // Clamped because an overshooting ease passes the end: filling to 1 would reach past 1 for a
    // moment.
    return Bound(To([&image] { return image.fillAmount; }, [&image](float v) { image.fillAmount = Mathf::Clamp01(v); },
                    end, duration),
                 image);
}

// Steps go through SetValue and not a plain field, so whatever that method does happens on every
// frame of the tween.
Tween Tweens::SliderValue(Slider& slider, float end, float duration) {
    return Bound(To([&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, end, duration), slider);
}

Tween Tweens::ScrollPosition(ScrollRect& scroll, Vector2 end, float duration) {
    return Bound(To([&scroll] { return scroll.normalizedPosition(); },
                    [&scroll](Vector2 v) { scroll.SetNormalizedPosition(v); }, end, duration),
                 scroll);
}

namespace {

// Scrambled letters are only a look: they draw from a generator of their own, so a text
// rolling on screen never moves the game's seeded random sequence (and a scripted run plays
// the same whatever the screens show).
char ScrambledLetter() {
    // One generator shared by all texts and seeded once, so the letters carry on from call to call
    // instead of starting over with each text.
    static std::minstd_rand letters(1);
    return static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(letters));
}

}  // namespace

Tween Tweens::TypeText(Text& text, std::string end, float duration, bool scramble) {
    // Must come before the lambda below, which moves end away.
    auto chars = std::make_shared<std::vector<std::string>>(Characters(end));
    auto core = detail::NewTween(duration);
    // There is no begin: the text already in the widget is not read, and the first step overwrites
    // it.
    core->apply = [&text, chars, scramble, end = std::move(end)](float t) {
        std::size_t total = chars->size();
        // Rounds down: 10 characters at 0.37 show 3. The clamp matters with overshooting eases, as
        // a negative product has no valid conversion to an unsigned size.
        auto shown = static_cast<std::size_t>(Mathf::Clamp01(t) * static_cast<float>(total));
        // Writes the given string whole at the end; an empty one lands here at once, as 0 >= 0.
        if (shown >= total) {
            text.text = end;
            return;
        }
        std::string out;
        for (std::size_t i = 0; i < total; ++i) {
            const std::string& ch = (*chars)[i];
            // Spaces stay in place, so scrambled text keeps its word breaks. Without scramble, "GO
            // NOW" with 2 characters shown already includes the space after "GO".
            if (i < shown || ch == " ") {
                out += ch;
            } else if (scramble) {
                // One ASCII letter stands in for a character of any byte length, so the count of
                // characters holds while the byte length may not.
                out += ScrambledLetter();
            } else {
                break;
            }
        }
        text.text = std::move(out);
    };
    return Bound(Tween(core), text);
}

}  // namespace crumple
