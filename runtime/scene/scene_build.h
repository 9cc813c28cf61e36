#pragma once
// One build of a scene, layout or template file: creates its objects and components, sets
// their fields, and resolves references and bindings once the whole tree exists.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_files.h"
#include "runtime/scene/field_context.h"

namespace crumple {

class SceneBuild {
public:
    // Reads the file (a path under the data root, without ".json").
    explicit SceneBuild(std::string file);

    bool ok() const { return document_ != nullptr; }
    // The entries of the file's "objects" list, or its single "object".
    std::vector<const SceneJson*> RootEntries() const;
    // Creates one entry (and everything under it) below parent, or as a root.
    GameObject* Create(const SceneJson& entry, Transform* parent);
    // Sets the reference fields and bindings collected so far.
    void ResolveDeferred();
    // Issues found by a check of the whole built file (SceneFiles::SetSceneCheck).
    void AddIssues(std::vector<DataIssue> more);
    // Logs the issues (and hands them to the data check when one runs).
    void Report();
    const std::vector<DataIssue>& issues() const { return issues_; }

private:
    struct Where {
        std::string file;
        std::string object;
        std::string component;
    };
    struct Deferred {
        Ref<Component> component;
        const FieldInfo* field;
        const SceneJson* value;
        Where where;
    };

    GameObject* CreateObject(const SceneJson& entry, Transform* parent);
    void Include(const SceneJson& entry, Transform* parent);
    void Apply(GameObject& go, const SceneJson& entry, bool patching);
    void ApplyTransform(GameObject& go, const SceneJson& entry, const Where& where);
    void ApplyComponent(GameObject& go, const SceneJson& block, bool patching, const Where& where);
    void SetField(Component& c, const FieldInfo& field, const SceneJson& value, const Where& where);
    void Issue(const Where& where, std::string field, std::string message);
    Where At(GameObject& go, std::string component = "") const;

    std::vector<std::string> files_;  // the file being read, then the includes being read
    std::shared_ptr<const SceneJson> document_;
    std::vector<std::shared_ptr<const SceneJson>> included_;
    std::vector<Deferred> deferred_;
    std::vector<DataIssue> issues_;
};

// A scene file read once and kept (cleared by SceneFiles::ForgetFiles). Null when unreadable;
// `error` then says why.
std::shared_ptr<const SceneJson> ReadSceneDocument(const std::string& file, std::string& error);

// The path of an object from its root, for messages ("PlayCanvas/TopBar").
std::string ObjectPath(const GameObject& go);

// While the data check runs, every build hands its issues here too.
void SetIssueSink(std::vector<DataIssue>* sink);

}  // namespace crumple
