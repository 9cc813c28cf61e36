/*
 * Registers the scenes named in the scene list and the template files, and turns each scene file
 * into a plan of build steps. RegisterAll keeps the list in a static vector and gives each scene a
 * callback to PlanSceneFile, which opens the file at once but leaves creating its objects to the
 * steps. The last step resolves references, so it has to follow the steps that create objects.
 * Check runs the same builds through BuildDetached and gathers their issues in one sink, while
 * ReloadActiveScene drops the kept files and loads the scene again.
 */
#include "platform/engine/scene_files.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/assets.h"
#include "platform/engine/scene.h"
#include "platform/log.h"
#include "runtime/core/scene_runtime.h"
#include "runtime/scene/scene_build.h"

namespace crumple {
namespace {

constexpr const char* kSceneList = "scenes";
// A scene's objects are built a batch a frame: about this many objects a step.
constexpr std::size_t kObjectsPerStep = 200;

struct ListedScene {
    std::string name;
    std::string file;
};

std::vector<ListedScene>& Listed() {
    static std::vector<ListedScene> listed;
    return listed;
}

SceneCheck& TheSceneCheck() {
    static SceneCheck check;
    return check;
}

// Counts the entry itself plus everything nested under "children": an entry with two children, one
// of which has a child of its own, gives 4. An entry that is not an object still counts as 1.
std::size_t ObjectCount(const SceneJson& entry) {
    std::size_t count = 1;
    if (entry.is_object()) {
        if (auto it = entry.find("children"); it != entry.end() && it->is_array()) {
            for (const SceneJson& child : *it) count += ObjectCount(child);
        }
    }
    return count;
}

// The scene list: {"scenes": [{"name": "Loading", "file": "scenes/Loading"}, ...]}.
std::vector<ListedScene> ReadSceneList(std::vector<DataIssue>& issues) {
    std::vector<ListedScene> scenes;
    std::string file = std::string(kSceneList) + ".json";
    std::error_code ec;
    std::filesystem::path path = std::filesystem::path(Assets::DataRoot()) / file;
    if (!std::filesystem::is_regular_file(path, ec)) {
        issues.push_back({file, "", "", "", "no such file (" + path.string() + ")"});
        return scenes;
    }
    std::string text;
    try {
        text = Assets::ReadDataFile(path.string());  // the limits every data file is read with
    } catch (const AssetError& e) {
        issues.push_back({file, "", "", "", e.what()});
        return scenes;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // reports together with a wrong shape.
    SceneJson list = SceneJson::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
        issues.push_back({file, "", "", "scenes", "expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}"});
        return scenes;
    }
    for (std::size_t i = 0; i < list["scenes"].size(); ++i) {
        const SceneJson& entry = list["scenes"][i];
        std::string where = "scene " + std::to_string(i);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("file") ||
            !entry["file"].is_string()) {
            issues.push_back({file, where, "", "", "expected {\"name\": \"...\", \"file\": \"scenes/...\"}"});
            continue;
        }
        ListedScene scene{entry["name"].get<std::string>(), entry["file"].get<std::string>()};
        // The first entry with a name wins; a later one is reported and skipped, and the rest of
        // the list is still read.
        bool duplicate = std::any_of(scenes.begin(), scenes.end(), [&](auto& s) { return s.name == scene.name; });
        if (duplicate) {
            issues.push_back({file, where, "", "name", "\"" + scene.name + "\" is listed twice"});
            continue;
        }
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

// The last step of a scene file's build: references, the whole-scene check, the report; every
// issue also goes to the load's problems.
void FinishSceneFile(SceneBuild& build, const std::string& name, const std::string& file, const BuildProblems& problems) {
    // References come first so that the scene check sees them set, and the check's issues are
    // added before the loop so that they reach the load's problems too.
    build.ResolveDeferred();
    if (TheSceneCheck()) {
        build.AddIssues(TheSceneCheck()(name, file, SceneRuntime::Get().creationScene().GetRootGameObjects()));
    }
    for (const DataIssue& issue : build.issues()) problems->push_back(issue.Text());
    build.Report();
}

// The steps share ownership of the build, because the entries they point to belong to the document
// it holds. Root entries are never split: with roots of 120, 90 and 50 objects, the first two make
// one step (210 reaches 200) and the third goes into a second step through the final flush. A
// single root of 1000 objects is one step.
void PlanSceneFile(const std::string& name, const std::string& file, ScenePlan& plan) {
    auto build = std::make_shared<SceneBuild>(file);
    std::vector<const SceneJson*> batch;
    std::size_t objects = 0;
    auto flush = [&] {
        if (batch.empty()) return;
        // The batch is copied into the step, since the vector is cleared right after and refilled
        // for the next one.
        plan.Step([build, entries = batch] {
            for (const SceneJson* entry : entries) build->Create(*entry, nullptr);
        });
        batch.clear();
        objects = 0;
    };
    for (const SceneJson* entry : build->RootEntries()) {
        batch.push_back(entry);
        objects += ObjectCount(*entry);
        if (objects >= kObjectsPerStep) flush();
    }
    flush();
    plan.Step([build, name, file, problems = plan.problems()] { FinishSceneFile(*build, name, file, problems); });
}

// The template files under data/templates, as catalogue paths ("Props/Crate").
std::vector<std::string> TemplateFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    fs::path root = fs::path(Assets::DataRoot()) / "templates";
    std::error_code ec;
    // A missing folder sets the error code, so the loop does not run and the list is empty.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            paths.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
        }
    }
    // Directory order is unspecified; sorting gives the same order on every run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> LayoutFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // Only files directly in the folder count. The "layouts/" prefix makes each result a path that
    // SceneBuild can open.
    for (auto& entry : fs::directory_iterator(fs::path(Assets::DataRoot()) / "layouts", ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back("layouts/" + entry.path().stem().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// In a running scene a template is built under an inactive holder, so that no component
// wakes before the file has set its fields (a Block would make a collider it was told not to
// have); the instance wakes as it leaves the holder. A scene being built wakes its objects only
// when it is shown, so there the template is built in place.
GameObject* InstantiateTemplateFile(const std::string& path) {
    SceneBuild build("templates/" + path);
    std::vector<const SceneJson*> entries = build.RootEntries();
    SceneRuntime& scenes = SceneRuntime::Get();
    GameObject* holder = nullptr;
    if (&scenes.creationScene() == &scenes.active()) {
        holder = GameObject::Create("TemplateHolder");
        holder->SetActive(false);
    }
    GameObject* root = entries.size() == 1 ? build.Create(*entries[0], holder ? &holder->transform() : nullptr) : nullptr;
    // An unreadable file also has no single entry, so ok() keeps this message for files that were
    // read but hold the wrong number of objects.
    if (build.ok() && entries.size() != 1) {
        Log::Error("templates/" + path + ".json: a template file holds one \"object\"");
    }
    // Has to run before the root leaves the holder, or components would wake with their references
    // and bindings still unset.
    build.ResolveDeferred();
    build.Report();
    if (holder) {
        if (root) root->transform().SetParent(nullptr, false);
        Destroy(holder);
    }
    return root;
}

// Every template file becomes a template of the asset catalogue (a new file included).
void RegisterTemplateFiles() {
    for (const std::string& path : TemplateFiles()) {
        Assets::RegisterTemplate(path, [path] { return InstantiateTemplateFile(path); });
    }
}

}  // namespace

std::vector<DataIssue> SceneFiles::RegisterAll() {
    std::vector<DataIssue> issues;
    std::vector<ListedScene> scenes = ReadSceneList(issues);
    for (const DataIssue& issue : issues) Log::Error(issue.Text());
    Listed() = scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        std::string name = scenes[i].name, file = scenes[i].file;
        // The index is the position among accepted entries, not in the file: if the second of
        // three entries is rejected, the third gets index 1. The callback copies both strings
        // because it outlives this loop.
        SceneManager::RegisterScene(name, static_cast<int>(i),
                                    [name, file](ScenePlan& plan) { PlanSceneFile(name, file, plan); });
    }
    RegisterTemplateFiles();
    return issues;
}

std::vector<DataIssue> SceneFiles::Check() {
    std::vector<DataIssue> issues = RegisterAll();
    SetIssueSink(&issues);
    for (const ListedScene& scene : Listed()) {
        SceneRuntime::Get().BuildDetached(scene.name, [&](ScenePlan& plan) { PlanSceneFile(scene.name, scene.file, plan); });
    }
    for (const std::string& layout : LayoutFiles()) {
        // A layout has no listed name, so its path serves as both name and file, and the scene
        // check receives it twice.
        SceneRuntime::Get().BuildDetached(layout, [&](ScenePlan& plan) { PlanSceneFile(layout, layout, plan); });
    }
    for (const std::string& path : TemplateFiles()) {
        SceneRuntime::Get().BuildDetached(path, [&](ScenePlan& plan) {
            plan.Step([&] { InstantiateTemplateFile(path); });
        });
    }
    // The sink points to a local vector, so it has to be cleared before this function returns.
    SetIssueSink(nullptr);
    return issues;
}

void SceneFiles::SetSceneCheck(SceneCheck check) { TheSceneCheck() = std::move(check); }

// Returns false when the active scene is not in the list or the load does not start. The files are
// forgotten first so that the load reads them anew, and templates are registered again to pick up
// new ones. The scene list itself is not read again.
bool SceneFiles::ReloadActiveScene() {
    std::string name = SceneManager::GetActiveScene().name();
    if (FileOf(name).empty()) return false;
    ForgetFiles();
    RegisterTemplateFiles();
    bool started = SceneManager::LoadSceneAsync(name) != nullptr;
    if (started) Log::Info("reloading scene \"" + name + "\" from its files");
    return started;
}

std::string SceneFiles::FileOf(const std::string& sceneName) {
    for (const ListedScene& scene : Listed()) {
        if (scene.name == sceneName) return scene.file;
    }
    return "";
}

std::vector<std::string> SceneFiles::SceneNames() {
    std::vector<std::string> names;
    for (const ListedScene& scene : Listed()) names.push_back(scene.name);
    return names;
}

// Builds the whole file within this call, without batches and without the scene check, and returns
// the issues that the build reported to the sink.
std::vector<DataIssue> SceneFiles::BuildNow(const std::string& file) {
    std::vector<DataIssue> issues;
    SetIssueSink(&issues);
    SceneBuild build(file);
    for (const SceneJson* entry : build.RootEntries()) build.Create(*entry, nullptr);
    build.ResolveDeferred();
    build.Report();
    SetIssueSink(nullptr);
    return issues;
}

}  // namespace crumple
