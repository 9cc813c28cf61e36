#include "game/scenes/ui_builders.h"

namespace crumple {
namespace {

RectTransform* RectOf(GameObject& go) {
    RectTransform* rt = go.GetComponent<RectTransform>();
    return rt ? rt : go.AddComponent<RectTransform>();
}

}  // namespace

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

Button* AddButton(GameObject& go, std::string label, std::function<void()> onClick) {
    AddImage(go, Color(1.0f, 0.62f, 0.1f))->sprite = "rounded";
    GameObject* text = GameObject::Create("Label", &go.transform());
    StretchRect(*text);
    AddLabel(*text, std::move(label))->color = Color(0.1f, 0.1f, 0.12f);
    Button* button = go.AddComponent<Button>();
    button->AddListener(std::move(onClick));
    return button;
}

}  // namespace crumple
