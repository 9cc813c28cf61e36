/*
 * Puts canvases, images, labels and buttons on game objects for the scene builders. The Add and
 * Rect helpers work on an object the caller already has, while BuildPanel, BuildButton and
 * BuildText first create a child and then call those helpers. Each returns what it made, so
 * callers can set further properties.
 */
#include "game/scenes/ui_builders.h"

#include "platform/services.h"

namespace crumple {
namespace {

// Reuses the object's RectTransform if there is one, so placing an object twice moves it and does
// not add a second.
RectTransform* RectOf(GameObject& go) {
    RectTransform* rt = go.GetComponent<RectTransform>();
    return rt ? rt : go.AddComponent<RectTransform>();
}

}  // namespace

// Looks the word up at the call; a label filled from it keeps that text if the language changes
// later.
std::string Word(const char* id) { return Services::localization().Get(id); }

Canvas* AddCanvas(GameObject& go, int sortingOrder) {
    Canvas* canvas = go.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* PlaceRect(GameObject& go, Vector2 anchor, Vector2 offset, Vector2 size) {
    RectTransform* rt = RectOf(go);
    rt->Place(anchor, offset, size);
    return rt;
}

RectTransform* StretchRect(GameObject& go, float inset) {
    RectTransform* rt = RectOf(go);
    rt->Stretch(inset);
    return rt;
}

Image* AddImage(GameObject& go, Color color) {
    Image* image = go.AddComponent<Image>();
    image->color = color;
    return image;
}

Text* AddLabel(GameObject& go, std::string text, float size) {
    Text* label = go.AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    return label;
}

// The object itself carries the background image and the Button. The label goes on a child
// stretched over it, so the text follows the button's size.
Button* AddButton(GameObject& go, std::string label, std::function<void()> onClick) {
    AddImage(go, Color(1.0f, 0.62f, 0.1f))->sprite = "rounded";
    GameObject* text = GameObject::Create("Label", &go.transform());
    StretchRect(*text);
    AddLabel(*text, std::move(label))->color = Color(0.1f, 0.1f, 0.12f);
    Button* button = go.AddComponent<Button>();
    // An empty std::function throws when called, so it is not added as a listener.
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

GameObject* BuildPanel(GameObject& parent, const char* name, Vector2 size) {
    GameObject* panel = GameObject::Create(name, &parent.transform());
    PlaceRect(*panel, {0.5f, 0.5f}, {0, 0}, size);
    // The alpha of 0.92 lets a little of what lies behind show through.
    AddImage(*panel, Color(0.08f, 0.08f, 0.1f, 0.92f))->sprite = "rounded";
    return panel;
}

GameObject* BuildButton(GameObject& parent, const char* name, const std::string& label, Vector2 anchor, Vector2 offset,
                        Vector2 size, std::function<void()> onClick) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    PlaceRect(*go, anchor, offset, size);
    AddButton(*go, label, std::move(onClick));
    return go;
}

// Returns the Text and not its object, as callers mostly change the words; the object is reached
// through gameObject().
Text* BuildText(GameObject& parent, const char* name, const std::string& text, Vector2 anchor, Vector2 offset,
                Vector2 size, float fontSize) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    PlaceRect(*go, anchor, offset, size);
    return AddLabel(*go, text, fontSize);
}

}  // namespace crumple
