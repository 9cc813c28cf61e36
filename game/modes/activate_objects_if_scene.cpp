/*
 * Switches SceneObjects on or off once, in Awake, by comparing the session's LegacyMapName with
 * SceneName; a later change of map name is not picked up.
 */
#include "game/modes/activate_objects_if_scene.h"

#include "game/progression/session_data.h"
#include "platform/engine/component_class.h"

namespace crumple {

void ActivateObjectsIfScene::Awake() {
    if (SceneObjects) SceneObjects->SetActive(SessionData::LegacyMapName == SceneName);
}

void ActivateObjectsIfScene::Describe(ComponentClass<ActivateObjectsIfScene>& c) {
    c.Field("SceneName", &ActivateObjectsIfScene::SceneName).Field("SceneObjects", &ActivateObjectsIfScene::SceneObjects);
}

}  // namespace crumple
