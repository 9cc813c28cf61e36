/*
 * Reads typed values out of scene-file JSON. A FieldValue is a pair of pointers, to a JSON node
 * and to the context naming the owner, and values taken from inside it pass the same context on.
 * Each reader checks the node's type first and throws a FieldError that quotes what it found.
 * Object paths start at the owner and are walked by ResolveObjectPath.
 */
#include <cmath>
#include <limits>

#include "platform/assets.h"
#include "platform/engine/scene.h"
#include "platform/services.h"
#include "runtime/scene/field_context.h"

namespace crumple {
namespace {

// FieldValue holds its node as an untyped pointer; the cast is valid because MakeFieldValue takes
// it from a SceneJson.
const SceneJson& Node(const void* node) { return *static_cast<const SceneJson*>(node); }

// A short form of the value found, for messages.
std::string Found(const SceneJson& node) {
    std::string text = node.dump();
    // Cuts long values to 40 characters, 37 of text and three dots, so a whole object does not
    // flood the message.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(node.type_name()) + " " + text;
}

// Never returns, so callers can read the node right after the check without an else.
[[noreturn]] void Expected(const char* what, const SceneJson& node) {
    throw FieldError(std::string("expected ") + what + ", found " + Found(node));
}

float Number(const SceneJson& node, const char* what) {
    if (!node.is_number()) Expected(what, node);
    // Read as a double first, so that a value too large for a float is noticed before narrowing:
    // 1e38 passes and 1e39 is refused.
    double value = node.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        throw FieldError(std::string("expected ") + what + ", found " + Found(node) + " (out of range)");
    }
    return static_cast<float>(value);
}

// The count must lie between the two limits, ends included; each item must be a number in float
// range, and `what` describes the whole expected form even when a single item is wrong.
std::vector<float> Numbers(const SceneJson& node, std::size_t minCount, std::size_t maxCount, const char* what) {
    if (!node.is_array() || node.size() < minCount || node.size() > maxCount) Expected(what, node);
    std::vector<float> out;
    for (const SceneJson& item : node) out.push_back(Number(item, what));
    return out;
}

}  // namespace

bool FieldValue::IsString() const { return Node(node_).is_string(); }
bool FieldValue::IsNumber() const { return Node(node_).is_number(); }
bool FieldValue::IsArray() const { return Node(node_).is_array(); }
bool FieldValue::IsObject() const { return Node(node_).is_object(); }

bool FieldValue::Bool() const {
    if (!Node(node_).is_boolean()) Expected("true or false", Node(node_));
    return Node(node_).get<bool>();
}

int FieldValue::Int() const {
    const SceneJson& node = Node(node_);
    // A number written with a decimal point is not an integer to the JSON library, so 3 is
    // accepted and 3.0 is not.
    if (!node.is_number_integer()) Expected("a whole number", node);
    // Unsigned values are compared as unsigned, because a huge one read as int64 could turn
    // negative and slip through. 3000000000 fails the first test, -3000000000 the second.
    if (node.is_number_unsigned() ? node.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                  : (node.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                     node.get<std::int64_t>() > std::numeric_limits<int>::max())) {
        throw FieldError("expected a whole number, found " + Found(node) + " (out of range)");
    }
    return static_cast<int>(node.get<std::int64_t>());
}

float FieldValue::Float() const { return Number(Node(node_), "a number"); }

std::string FieldValue::String() const {
    if (!Node(node_).is_string()) Expected("a text", Node(node_));
    return Node(node_).get<std::string>();
}

Vector2 FieldValue::Vec2() const {
    auto v = Numbers(Node(node_), 2, 2, "[x, y]");
    return {v[0], v[1]};
}

Vector3 FieldValue::Vec3() const {
    auto v = Numbers(Node(node_), 3, 3, "[x, y, z]");
    return {v[0], v[1], v[2]};
}

Quaternion FieldValue::Rotation() const {
    auto v = Numbers(Node(node_), 3, 3, "[x, y, z] degrees");
    return Quaternion::Euler(v[0], v[1], v[2]);
}

Color FieldValue::Colour() const {
    auto v = Numbers(Node(node_), 3, 4, "[r, g, b] or [r, g, b, a]");
    // Out-of-range parts are reported, not clamped, alpha included.
    for (float c : v) {
        if (c < 0 || c > 1) throw FieldError("colour parts go from 0 to 1, found " + Found(Node(node_)));
    }
    // A colour of three parts is opaque.
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

std::size_t FieldValue::size() const {
    if (!Node(node_).is_array()) Expected("a list", Node(node_));
    return Node(node_).size();
}

FieldValue FieldValue::operator[](std::size_t index) const {
    if (!Node(node_).is_array()) Expected("a list", Node(node_));
    // The index must be below size(): past the end, at() throws the JSON library's own exception,
    // not a FieldError.
    return {&Node(node_).at(index), context_};
}

bool FieldValue::Has(std::string_view key) const {
    // Asking a text or a list for a key is simply false, while operator[] with a key throws for
    // those.
    return Node(node_).is_object() && Node(node_).contains(key);
}

FieldValue FieldValue::operator[](std::string_view key) const {
    const SceneJson& node = Node(node_);
    if (!node.is_object()) Expected("an object", node);
    auto it = node.find(key);
    if (it == node.end()) throw FieldError("\"" + std::string(key) + "\" is missing");
    // Points into the same document, so the value is usable only as long as the document lives.
    return {&*it, context_};
}

std::vector<std::string> FieldValue::Keys() const {
    std::vector<std::string> keys;
    if (!Node(node_).is_object()) Expected("an object", Node(node_));
    for (auto it = Node(node_).begin(); it != Node(node_).end(); ++it) keys.push_back(it.key());
    return keys;
}

GameObject& FieldValue::Object() const {
    std::string path = String();
    // A value without an owner has no starting point, and is reported the same way as a path that
    // leads nowhere.
    GameObject* found = context_ && context_->owner ? ResolveObjectPath(*context_->owner, path) : nullptr;
    if (!found) throw FieldError("\"" + path + "\" resolves to nothing");
    return *found;
}

std::vector<GameObject*> FieldValue::Children() const {
    std::string path = String();
    if (!path.ends_with("/*")) throw FieldError("expected a list or \"<path>/*\", found \"" + path + "\"");
    std::string parentPath = path.substr(0, path.size() - 2);
    GameObject* parent = context_ && context_->owner ? ResolveObjectPath(*context_->owner, parentPath) : nullptr;
    if (!parent) throw FieldError("\"" + parentPath + "\" resolves to nothing");
    std::vector<GameObject*> children;
    for (Transform* child : parent->transform().children()) children.push_back(&child->gameObject());
    return children;
}

GameObject& FieldValue::Owner() const {
    if (!context_ || !context_->owner) throw FieldError("the value belongs to no object");
    return *context_->owner;
}

std::string FieldValue::Word() const {
    // Returns the localized text, not the id, as it stands at the moment of reading.
    std::string id = String();
    Localization& words = Services::localization();
    if (!words.Has(id)) throw FieldError("\"" + id + "\" is not a word id");
    return words.Get(id);
}

std::string FieldValue::TemplatePath() const {
    std::string path = String();
    // Only checks that the template exists; the path comes back unchanged and nothing is built.
    if (!Assets::HasTemplate(path)) throw FieldError("\"" + path + "\" is not a template");
    return path;
}

GameObject* ResolveObjectPath(GameObject& from, std::string_view path) {
    Transform* at = &from.transform();
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        // "/Room/Table/Cup" splits into the root "Room" and the rest "Table/Cup"; for "/Room" the
        // rest is empty and the root itself is the answer.
        std::string_view root = path.substr(0, path.find('/'));
        std::string_view rest = root.size() < path.size() ? path.substr(root.size() + 1) : "";
        // The roots of the object's own scene first (a scene being built is not searchable
        // yet), then the loaded scenes and the persistent objects.
        GameObject* top = nullptr;
        for (GameObject* candidate : from.scene().GetRootGameObjects()) {
            // An object on its way out is skipped, so a replacement of the same name is found
            // instead.
            if (candidate->name == root && !candidate->isDestroying()) {
                top = candidate;
                break;
            }
        }
        if (!top) top = GameObject::FindByPath(root);
        if (!top) return nullptr;
        if (rest.empty()) return top;
        at = &top->transform();
        path = rest;
    }
    // Takes one segment per turn: "../Lamp" steps to the parent, then to its child "Lamp". An
    // empty path never enters the loop and gives the starting object.
    while (!path.empty()) {
        std::string_view head = path.substr(0, path.find('/'));
        path = head.size() < path.size() ? path.substr(head.size() + 1) : "";
        // Empty segments count as ".", so "a//b" and "a/b/" lead to the same place as "a/b".
        if (head == "." || head.empty()) continue;
        at = head == ".." ? at->parent() : at->Find(head);
        // Also reached when ".." is asked of an object without a parent.
        if (!at) return nullptr;
    }
    return &at->gameObject();
}

}  // namespace crumple
