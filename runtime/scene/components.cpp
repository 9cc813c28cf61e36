/*
 * Keeps the process-wide registry of component classes, found by the name used in scene files or
 * by C++ type. Components::Add fills both maps, and the lookups return pointers into the registry,
 * or null when nothing matches.
 */
#include <algorithm>
#include <map>

#include "platform/engine/component_class.h"

namespace crumple {
namespace {

struct Registry {
    // This map owns the descriptions and byType only borrows them. The transparent std::less<>
    // lets Find search with a string_view without building a string.
    std::map<std::string, std::unique_ptr<ComponentClassInfo>, std::less<>> byName;
    std::map<std::type_index, const ComponentClassInfo*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const FieldInfo* ComponentClassInfo::FindField(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    // Points into the `fields` vector, so it holds only while that vector is unchanged.
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ComponentClassInfo::FindOperation(std::string_view operationName) const {
    auto it = std::find_if(operations.begin(), operations.end(),
                           [&](const OperationInfo& o) { return o.name == operationName; });
    return it == operations.end() ? nullptr : &*it;
}

void Components::Add(std::unique_ptr<ComponentClassInfo> info) {
    Registry& r = TheRegistry();
    r.byType[info->type] = info.get();
    // Copied before the move, because the key must not be read from an `info` that is being given
    // away.
    std::string name = info->name;
    r.byName[name] = std::move(info);
}

const ComponentClassInfo* Components::Find(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentClassInfo* Components::FindByType(std::type_index type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::string Components::NameOf(std::type_index type) {
    const ComponentClassInfo* info = FindByType(type);
    return info ? info->name : "component";
}

}  // namespace crumple
