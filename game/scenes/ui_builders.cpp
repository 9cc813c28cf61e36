#include "game/scenes/ui_builders.h"

namespace crumple {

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
    AddImage(go, Color(1.0f, 0.62f, 0.1f));
    AddLabel(*GameObject::Create("Label", &go.transform()), std::move(label));
    Button* button = go.AddComponent<Button>();
    button->AddListener(std::move(onClick));
    return button;
}

}  // namespace crumple
