/*
 * Writes the scene's name into the object's Text, if it has one.
 */
#include "game/services/scene_name_label.h"

#include "platform/ui.h"

namespace crumple {

void SceneNameLabel::Awake() {
    if (Text* text = GetComponent<Text>()) text->text = gameObject().scene().name();
}

}  // namespace crumple
