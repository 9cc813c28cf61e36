#pragma once
// Everything the game's scene files can name, made known once at start: the component
// classes by name (the game's and the engine's), the car templates built in code, then the
// scene list and the template files from data/.
#include <vector>

#include "platform/engine/scene_files.h"

namespace crumple {

struct GameScenes {
    static void RegisterComponentClasses();
    // The settings, photo mode and controls page (settings_classes.cpp).
    static void RegisterSettingsClasses();
    static void RegisterQuestClasses();
    // The checks of whole built scenes (a map's spawn points), for the game and the data check.
    static void RegisterSceneChecks();
    // The classes, the car templates and the scenes; the issues of the scene list.
    static std::vector<DataIssue> RegisterAll();
};

}  // namespace crumple
