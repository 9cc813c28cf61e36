/*
 * Resolves a value to its object: in-place objects by index, references through byId, with nullptr
 * for an id not found there.
 */
#include "game/nrbf/graph.h"

namespace crumple::nrbf {

const Object* Graph::Target(const Value& value) const {
    switch (value.kind) {
        case Value::Kind::Object: return &objects[value.object];
        case Value::Kind::Reference: {
            auto it = byId.find(value.id);
            return it == byId.end() ? nullptr : &objects[it->second];
        }
        default: return nullptr;
    }
}

}  // namespace crumple::nrbf
