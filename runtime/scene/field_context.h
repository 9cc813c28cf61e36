#pragma once
// What a field value of a scene file knows beyond its own text: the object whose component
// reads it (paths start there). The value nodes are nlohmann::ordered_json, so fields apply in
// the order the file gives them.
#include <nlohmann/json.hpp>

#include "platform/engine/component_class.h"

namespace crumple {

using SceneJson = nlohmann::ordered_json;

struct FieldContext {
    GameObject* owner = nullptr;
};

inline FieldValue MakeFieldValue(const SceneJson& node, const FieldContext& context) { return {&node, &context}; }

// The object at a path from `from` (see FieldValue::Object); nullptr when nothing is there.
GameObject* ResolveObjectPath(GameObject& from, std::string_view path);

}  // namespace crumple
