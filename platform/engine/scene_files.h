#pragma once
// Scenes, screens and templates as data files (see docs/scene-files.md for the format).
//
//   data/scenes.json         the scene list; a scene's build index is its place in it
//   data/scenes/<name>.json  a scene: its object tree
//   data/layouts/<name>.json pieces that scenes include (a play screen, a popup)
//   data/templates/<path>.json templates of the asset catalogue ("Props/Crate")
//
// One builder turns a file into objects, one step a frame when a scene loads. What does not
// fit (an unknown class or field, a wrong type, a path that resolves to nothing, a binding to
// an unknown operation) is a DataIssue naming file, object, component and field; the game
// logs it and builds the rest, the data check reports them all.
#include <functional>
#include <string>
#include <vector>

namespace crumple {

class GameObject;

struct DataIssue {
    std::string file;       // "scenes/City.json"
    std::string object;     // "PlayCanvas/TopBar/PauseButton"
    std::string component;  // "Button"
    std::string field;      // "onClick"
    std::string message;
    std::string Text() const;
};

// A check of a whole scene once its file is built (references resolved) and before it is
// shown: what no single record can say of itself, such as a map's coin count. It gets the
// scene's name, its file ("scenes/City") and its root objects (not awake yet).
using SceneCheck = std::function<std::vector<DataIssue>(const std::string& sceneName, const std::string& file,
                                                        const std::vector<GameObject*>& roots)>;

class SceneFiles {
public:
    // Sets the check run on every scene file built from now on (the game's map checks).
    static void SetSceneCheck(SceneCheck check);
    // Registers every scene of the scene list with the scene manager and every template file
    // with the asset catalogue, from the asset catalogue's data root. An unreadable scene list
    // is an issue in the returned list (and nothing is registered).
    static std::vector<DataIssue> RegisterAll();
    // Builds every listed scene, every layout and every template into scenes that are thrown
    // away (nothing wakes, nothing is activated) and returns every issue found.
    static std::vector<DataIssue> Check();
    // Forgets the files read so far, so the next build reads them again (reload for content work).
    static void ForgetFiles();
    // Forgets the files and builds the active scene again from them in the background (F5 in
    // the window). The persistent objects, and so the player's record, stay as they are.
    // False when the active scene has no file or a load is under way.
    static bool ReloadActiveScene();
    // The file a registered scene is built from ("scenes/City"), empty when it has none.
    static std::string FileOf(const std::string& sceneName);
    // The names of the listed scenes, by build index.
    static std::vector<std::string> SceneNames();
    // Creates the objects of a layout or scene file at once in the scene being built (or the
    // active one), references resolved; issues are logged. For tests and tools.
    static std::vector<DataIssue> BuildNow(const std::string& file);
};

}  // namespace crumple
