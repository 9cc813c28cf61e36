// What scene and layout files set on the widgets.
#include <map>

#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/render/procedural_textures.h"
#include "platform/ui.h"

namespace crumple {

// Binds the names a file may use to this type. Field entries point straight at a member, while
// Setter entries run code, so one of them can change several members at once.
void RectTransform::Describe(ComponentClass<RectTransform>& c) {
    c.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        // Shorthands: "anchor" puts both anchors and the pivot on one point of the parent,
        // "offset" and "size" are the position from it and the size; "stretch" fills the
        // parent less an inset. Fields apply in the file's order.
        .Setter("anchor", "vector2",
                [](RectTransform& rt, const FieldValue& v) {
                    // With both anchors on one point there is no span between them, so the layout
                    // takes the rect's size from sizeDelta alone. In a 1920 by 1080 parent, anchor
                    // (1, 1), size (200, 50) and offset (-20, -20) put the pivot point at (1900,
                    // 1060) and the rect's minimum corner at (1700, 1010).
                    rt.SetAnchors(v.Vec2(), v.Vec2());
                    // This overwrites any pivot set earlier in the file, so an entry that wants a
                    // different pivot must come after "anchor".
                    rt.pivot = v.Vec2();
                })
        .Setter("offset", "vector2", [](RectTransform& rt, const FieldValue& v) { rt.anchoredPosition = v.Vec2(); })
        .Setter("size", "vector2", [](RectTransform& rt, const FieldValue& v) { rt.sizeDelta = v.Vec2(); })
        .Setter("stretch", "float (inset)", [](RectTransform& rt, const FieldValue& v) { rt.Stretch(v.Float()); });
}

// A lower sortingOrder comes earlier in the drawing order, and equal values keep the order in
// which the canvases were found. It has no effect on a canvas nested inside another one, which
// UiLayout::Canvases leaves out of its list.
void Canvas::Describe(ComponentClass<Canvas>& c) {
    c.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void Image::Describe(ComponentClass<Image>& c) {
    c.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("fillAmount", &Image::fillAmount)
        .Enum("fillMethod", &Image::fillMethod,
              {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}})
        .Field("fillFromStart", &Image::fillFromStart)
        .Field("sprite", &Image::sprite)
        // Pictures made in code, by name.
        .Setter("texture", "one of \"CrackedGlass\"", [](Image& image, const FieldValue& v) {
            std::string name = v.String();
            // The match is exact, so a different case or an empty name also throws, and it does so
            // before image.texture is touched.
            if (name != "CrackedGlass") throw FieldError("\"" + name + "\" is not a picture (\"CrackedGlass\")");
            image.texture = ProceduralTextures::CrackedGlass();
        });
}

void Text::Describe(ComponentClass<Text>& c) {
    c.Field("text", &Text::text)
        // A word id, or a pattern's word id with its arguments: {"id": "reachlevel", "args": ["5"]}.
        .Setter("word", "word id or {\"id\", \"args\"}",
                [](Text& t, const FieldValue& v) {
                    // Anything but an object is taken as the short form, a bare word id with no
                    // arguments.
                    if (!v.IsObject()) {
                        v.Word();  // an unknown id is the file's error
                        t.SetWord(v.String());
                        return;
                    }
                    // Arguments keep the file's order. Without "args" the list stays empty, and
                    // the id is still set.
                    std::vector<std::string> args;
                    if (v.Has("args")) {
                        for (std::size_t i = 0; i < v["args"].size(); ++i) args.push_back(v["args"][i].String());
                    }
                    // Called for its check alone, as in the short form. It must come before
                    // SetWord, so that a rejected id leaves the text as it was.
                    v["id"].Word();
                    t.SetWord(v["id"].String(), std::move(args));
                })
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("fontSize", &Text::fontSize)
        .Enum("alignment", &Text::alignment,
              {{"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right}})
        .Enum("verticalAlignment", &Text::verticalAlignment,
              {{"Top", VerticalAlignment::Top}, {"Middle", VerticalAlignment::Middle}, {"Bottom", VerticalAlignment::Bottom}})
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText);
}

namespace {

// Appends to the list and never clears it, so bindings that are already there stay in front of the
// new ones. An empty array adds nothing, and a value that is no array throws before anything is
// added.
void AddBindings(std::vector<std::function<void()>>& to, const FieldValue& list) {
    if (!list.IsArray()) throw FieldError("expected a list of bindings");
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            to.push_back(BindCall(list[i]));
        } catch (const FieldError& e) {
            // Puts the entry's index, counted from 0, in front of the message. If the third of
            // four entries fails, the error starts with "binding 2: ", entries 0 and 1 remain in
            // the list and the fourth is not tried.
            throw FieldError("binding " + std::to_string(i) + ": " + e.what());
        }
    }
}

}  // namespace

// The three event lists go through AddBindings, so naming one in a file adds to what the button
// already has, while the plain fields replace their old value.
void Button::Describe(ComponentClass<Button>& c) {
    c.Field("interactable", &Button::interactable)
        .Field("clickSound", &Button::clickSound)
        .Field("clickVolume", &Button::clickVolume)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Setter("onClick", "list of bindings", [](Button& b, const FieldValue& v) { AddBindings(b.onClick, v); }, true)
        .Setter("onPress", "list of bindings", [](Button& b, const FieldValue& v) { AddBindings(b.onPress, v); }, true)
        .Setter("onRelease", "list of bindings", [](Button& b, const FieldValue& v) { AddBindings(b.onRelease, v); },
                true)
        .Operation("Press", &Button::Press);
}

// The value goes through SetValueWithoutNotify instead of being written to a member. Entries apply
// in file order, so minValue, maxValue and wholeNumbers must come before "value" if they are to be
// in place when it runs.
void Slider::Describe(ComponentClass<Slider>& c) {
    c.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Setter("value", "float", [](Slider& s, const FieldValue& v) { s.SetValueWithoutNotify(v.Float()); });
}

void InputField::Describe(ComponentClass<InputField>& c) {
    c.Field("interactable", &InputField::interactable)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
}

void ScrollRect::Describe(ComponentClass<ScrollRect>& c) {
    c.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

// Nothing is arranged here. UiLayout::Build calls Arrange on active lists each time it runs, inner
// lists before outer ones, so a changed setting needs no further call.
void ListLayout::Describe(ComponentClass<ListLayout>& c) {
    c.Enum("axis", &ListLayout::axis, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}})
        .Field("spacing", &ListLayout::spacing)
        .Field("padding", &ListLayout::padding)
        .Field("stretchChildren", &ListLayout::stretchChildren)
        .Field("fitContent", &ListLayout::fitContent);
}

}  // namespace crumple
