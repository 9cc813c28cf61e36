/*
 * Builds game objects from scene JSON. ReadSceneDocument loads and caches files;
 * SceneBuild::Create then takes each entry, follows an include or makes the object, and Apply
 * fills in its transform, components and children, calling Create again for the children. Fields
 * marked deferred are collected on the way and set by ResolveDeferred, which belongs after the
 * objects they may refer to exist. Bad data is gathered as issues while the rest is still built,
 * until Report logs them and passes them to the sink.
 */
#include "runtime/scene/scene_build.h"

#include <filesystem>
#include <map>

#include "platform/assets.h"
#include "platform/log.h"

namespace crumple {
namespace {

// Far above any scene we write; a file past it is a mistake, not content.
constexpr std::uintmax_t kMaxSceneFileBytes = 16u << 20;

// Shared and const: many builds can read one document, and those holding it keep it after
// ForgetFiles empties the map.
std::map<std::string, std::shared_ptr<const SceneJson>>& Documents() {
    static std::map<std::string, std::shared_ptr<const SceneJson>> documents;
    return documents;
}

// Borrowed from the caller, so it must outlive its use or be set back to null; with null, issues
// are only logged.
std::vector<DataIssue>* gSink = nullptr;

// "include" is absent because Create handles such entries before Apply checks any keys.
bool IsObjectKey(const std::string& key) {
    static const char* const kKeys[] = {"name",     "tag",        "layer",    "active",   "position",
                                        "rotation", "scale",      "template", "children", "components"};
    for (const char* k : kKeys) {
        if (key == k) return true;
    }
    return false;
}

}  // namespace

std::string DataIssue::Text() const {
    std::string text = file;
    if (!object.empty()) text += ": object \"" + object + "\"";
    if (!component.empty()) text += ", component " + component;
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + message;
}

void SetIssueSink(std::vector<DataIssue>* sink) { gSink = sink; }

std::shared_ptr<const SceneJson> ReadSceneDocument(const std::string& file, std::string& error) {
    namespace fs = std::filesystem;
    fs::path path = fs::path(Assets::DataRoot()) / (file + ".json");
    // Kept by the whole path: the same name under another data root (a check of another
    // folder) is another file.
    auto& documents = Documents();
    // A cached document is returned without looking at the disk, so an edited file is seen only
    // after ForgetFiles.
    if (auto it = documents.find(path.string()); it != documents.end()) return it->second;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "no such file (" + path.string() + ")";
        return nullptr;
    }
    // Tested before the text is read, so an oversized file never gets into memory.
    if (fs::file_size(path, ec) > kMaxSceneFileBytes) {
        error = "larger than the " + std::to_string(kMaxSceneFileBytes >> 20) + " MB a scene file may be";
        return nullptr;
    }
    std::string text;
    try {
        text = Assets::ReadDataFile(path.string());  // the limits every data file is read with
    } catch (const AssetError& e) {
        error = e.what();
        return nullptr;
    }
    // Parsing without exceptions marks bad input as discarded instead of throwing.
    auto document = std::make_shared<SceneJson>(SceneJson::parse(text, nullptr, false));
    if (document->is_discarded()) {
        // Parse again with exceptions only to get the parser's position for the message.
        try {
            SceneJson unused = SceneJson::parse(text);
        } catch (const SceneJson::exception& e) {  // a syntax error, or a number past a double
            error = std::string("not valid JSON: ") + e.what();
        }
        return nullptr;
    }
    if (!document->is_object() || (!document->contains("objects") && !document->contains("object"))) {
        error = "expected an object with \"objects\" (a list) or \"object\"";
        return nullptr;
    }
    // Only a document that passed every check is cached; a failed file is read again at the next
    // request.
    documents[path.string()] = document;
    return document;
}

std::string ObjectPath(const GameObject& go) {
    std::string path = go.name;
    // Climbs from the object to its root, putting each name in front: "Cup", "Table/Cup",
    // "Room/Table/Cup".
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

SceneBuild::SceneBuild(std::string file) {
    // Entered before reading, so that the file counts as open when an include names it again. If
    // reading fails, document_ stays null, the issue is recorded and RootEntries is empty.
    files_.push_back(file);
    std::string error;
    document_ = ReadSceneDocument(file, error);
    if (!document_) Issue({file + ".json", "", ""}, "", error);
}

namespace {

// The entries of a file's "objects" list, or its single "object".
std::vector<const SceneJson*> EntriesOf(const SceneJson& document) {
    // The pointers lead into the document, so the caller has to keep it alive while using them.
    std::vector<const SceneJson*> entries;
    if (auto it = document.find("object"); it != document.end()) entries.push_back(&*it);
    if (auto it = document.find("objects"); it != document.end() && it->is_array()) {
        for (const SceneJson& entry : *it) entries.push_back(&entry);
    }
    return entries;
}

}  // namespace

std::vector<const SceneJson*> SceneBuild::RootEntries() const {
    return document_ ? EntriesOf(*document_) : std::vector<const SceneJson*>{};
}

SceneBuild::Where SceneBuild::At(GameObject& go, std::string component) const {
    // Names the innermost open file, so a problem inside an included layout is reported against
    // that layout.
    return {files_.back() + ".json", ObjectPath(go), std::move(component)};
}

void SceneBuild::Issue(const Where& where, std::string field, std::string message) {
    issues_.push_back({where.file, where.object, where.component, std::move(field), std::move(message)});
}

GameObject* SceneBuild::Create(const SceneJson& entry, Transform* parent) {
    if (!entry.is_object()) {
        Issue({files_.back() + ".json", parent ? ObjectPath(parent->gameObject()) : "", ""}, "",
              std::string("expected an object entry, found ") + entry.type_name());
        return nullptr;
    }
    if (entry.contains("include")) {
        Include(entry, parent);
        // Null here does not mean failure: an include can add any number of objects, so there is
        // no single one to return.
        return nullptr;
    }
    return CreateObject(entry, parent);
}

void SceneBuild::Include(const SceneJson& entry, Transform* parent) {
    Where where{files_.back() + ".json", parent ? ObjectPath(parent->gameObject()) : "", ""};
    const SceneJson& path = entry["include"];
    // The size test refuses extra keys, which would otherwise be ignored without a word.
    if (!path.is_string() || entry.size() != 1) {
        Issue(where, "include", "an include entry is {\"include\": \"layouts/<file>\"} and nothing else");
        return;
    }
    std::string file = path.get<std::string>();
    // files_ holds the chain of open files, not every file read. One layout may therefore be
    // included twice side by side, while a including b including a is stopped before it recurses
    // without end.
    if (std::find(files_.begin(), files_.end(), file) != files_.end()) {
        Issue(where, "include", "\"" + file + "\" includes itself");
        return;
    }
    std::string error;
    auto document = ReadSceneDocument(file, error);
    if (!document) {
        Issue(where, "include", "\"" + file + "\": " + error);
        return;
    }
    // deferred_ keeps pointers to nodes of this document after Include returns, so the build must
    // hold on to it.
    included_.push_back(document);
    files_.push_back(file);
    for (const SceneJson* child : EntriesOf(*document)) Create(*child, parent);
    // Later issues belong to the including file again.
    files_.pop_back();
}

GameObject* SceneBuild::CreateObject(const SceneJson& entry, Transform* parent) {
    // A name that is not a text counts as missing.
    std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
    GameObject* go = nullptr;
    bool patching = false;
    if (auto it = entry.find("template"); it != entry.end()) {
        std::string path = it->is_string() ? it->get<std::string>() : "";
        bool known = Assets::HasTemplate(path);
        if (known) {
            go = Assets::Instantiate(path);
            if (go && parent) go->transform().SetParent(parent, false);
            // Set only when the template really produced an object; from then on the entry changes
            // what the instance has instead of only adding to it.
            patching = go != nullptr;
        }
        if (!go) {
            // A plain object takes the place of a template that failed, so the entry's other keys
            // and children still have something to apply to.
            go = GameObject::Create(name.empty() ? path : name, parent);
            Issue(At(*go), "template",
                  "\"" + path + (known ? "\" builds nothing (its file has an issue)" : "\" is not a template"));
        }
    } else {
        go = GameObject::Create(name.empty() ? "GameObject" : name, parent);
        if (name.empty()) Issue(At(*go), "name", "an object needs a name");
    }
    // The entry's name replaces the one the instance got from its template.
    if (!name.empty()) go->name = name;
    Apply(*go, entry, patching);
    return go;
}

void SceneBuild::Apply(GameObject& go, const SceneJson& entry, bool patching) {
    Where where = At(go);
    FieldContext context{&go};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        // An unknown key is reported but does not stop the known ones.
        if (!IsObjectKey(it.key())) Issue(where, it.key(), "not a key of an object entry");
    }
    try {
        if (entry.contains("tag")) go.tag = MakeFieldValue(entry["tag"], context).String();
        if (entry.contains("layer")) {
            int layer = MakeFieldValue(entry["layer"], context).Int();
            // Checked before the assignment, so a refused layer leaves the object's old one in
            // place.
            if (layer < 0 || layer > 31) throw FieldError("layers go from 0 to 31, found " + std::to_string(layer));
            go.layer = layer;
        }
    } catch (const FieldError& e) {
        Issue(where, entry.contains("layer") ? "layer" : "tag", e.what());
    }
    ApplyTransform(go, entry, where);
    if (auto it = entry.find("components"); it != entry.end()) {
        if (!it->is_array()) {
            Issue(where, "components", "expected a list of component blocks");
        } else {
            for (const SceneJson& block : *it) ApplyComponent(go, block, patching, where);
        }
    }
    if (auto it = entry.find("children"); it != entry.end()) {
        if (!it->is_array()) {
            Issue(where, "children", "expected a list of objects");
        } else {
            for (const SceneJson& child : *it) {
                // In a template's instance, a child entry named like one of the template's
                // children changes that child instead of adding one.
                Transform* existing = nullptr;
                // An entry with its own "template" is always a new object, even if a child of that
                // name exists.
                if (patching && child.is_object() && child.contains("name") && child["name"].is_string() &&
                    !child.contains("template")) {
                    existing = go.transform().Find(child["name"].get<std::string>());
                }
                if (existing) {
                    // Patching carries on downwards, so nested entries can reach a grandchild of
                    // the template by naming each level.
                    Apply(existing->gameObject(), child, true);
                } else {
                    Create(child, &go.transform());
                }
            }
        }
    }
    // Switched last, once the components, their immediate fields and the children are in place;
    // deferred fields are still waiting at this point.
    if (entry.contains("active")) {
        try {
            go.SetActive(MakeFieldValue(entry["active"], context).Bool());
        } catch (const FieldError& e) {
            Issue(where, "active", e.what());
        }
    }
}

void SceneBuild::ApplyTransform(GameObject& go, const SceneJson& entry, const Where& where) {
    FieldContext context{&go};
    Transform& t = go.transform();
    for (const char* key : {"position", "rotation", "scale"}) {
        auto it = entry.find(key);
        if (it == entry.end()) continue;
        // The try sits inside the loop, so a bad position does not keep rotation and scale from
        // being applied.
        try {
            FieldValue v = MakeFieldValue(*it, context);
            // The three keys differ in their first letter, which is enough to tell them apart.
            if (key[0] == 'p') {
                t.localPosition = v.Vec3();
            } else if (key[0] == 'r') {
                t.localRotation = v.Rotation();
            } else {
                // A single number scales all axes alike: 2 means [2, 2, 2].
                t.localScale = v.IsNumber() ? Vector3::one() * v.Float() : v.Vec3();
            }
        } catch (const FieldError& e) {
            Issue(where, key, e.what());
        }
    }
}

void SceneBuild::ApplyComponent(GameObject& go, const SceneJson& block, bool patching, const Where& where) {
    if (!block.is_object() || !block.contains("class") || !block["class"].is_string()) {
        Issue(where, "components", "a component block is an object with a \"class\"");
        return;
    }
    std::string className = block["class"].get<std::string>();
    // The same place with the class name added, so issues from here on name the component.
    Where at{where.file, where.object, className};
    const ComponentClassInfo* info = Components::Find(className);
    if (!info) {
        Issue(at, "class", "unknown class \"" + className + "\"");
        return;
    }
    // In a template's instance a block adjusts the component already there and adds one only if it
    // is missing. Elsewhere every block adds, so two blocks of one class are two requests to add.
    Component* c = patching ? info->find(go) : nullptr;
    if (!c) c = info->add(go);
    // Deferred entries keep this reference, not the bare pointer, so ResolveDeferred can test
    // whether the component is still there.
    Ref<Component> component(c);
    for (auto it = block.begin(); it != block.end(); ++it) {
        if (it.key() == "class") continue;
        const FieldInfo* field = info->FindField(it.key());
        if (!field) {
            Issue(at, it.key(), "unknown field of " + className);
        } else if (field->deferred) {
            // Keeps the address of the JSON value, not a copy, to be read once later entries have
            // had the chance to create their objects.
            deferred_.push_back({component, field, &*it, at});
        } else {
            SetField(*c, *field, *it, at);
        }
    }
}

void SceneBuild::SetField(Component& c, const FieldInfo& field, const SceneJson& value, const Where& where) {
    FieldContext context{&c.gameObject()};
    try {
        field.set(c, MakeFieldValue(value, context));
    } catch (const std::exception& e) {  // FieldError, and AssetError from a template a field builds
        Issue(where, field.name, e.what());
    }
}

void SceneBuild::ResolveDeferred() {
    // Takes the list out before the loop, so anything that adds to deferred_ meanwhile cannot
    // disturb the iteration. The clear then gives the moved-from vector a known state.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (Deferred& d : pending) {
        if (d.component) SetField(*d.component, *d.field, *d.value, d.where);
    }
}

void SceneBuild::AddIssues(std::vector<DataIssue> more) {
    for (DataIssue& issue : more) issues_.push_back(std::move(issue));
}

void SceneBuild::Report() {
    for (const DataIssue& issue : issues_) {
        Log::Error(issue.Text());
        if (gSink) gSink->push_back(issue);
    }
    // Emptied so that a second Report does not repeat the same issues.
    issues_.clear();
}

// The next read of any file goes to the disk again, while builds in progress keep the documents
// they hold.
void SceneFiles::ForgetFiles() { Documents().clear(); }

}  // namespace crumple
