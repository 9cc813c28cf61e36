#pragma once
// The object graph of a stream as the parser leaves it: every class, array and string
// object in stream order, with member values and array items that are nulls, primitive
// values, the objects written in place, or references by object id.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/nrbf/format.h"

namespace crumple::nrbf {

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object, Reference };

    Kind kind = Kind::Null;
    PrimitiveType primitive{};  // Primitive
    std::uint64_t bits = 0;     // Primitive: the little-endian bits of a fixed-size value
    std::size_t object = 0;     // Object: index into Graph::objects
    std::int32_t id = 0;        // Reference: the object id referred to
};

struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive{};  // Primitive, PrimitiveArray
    std::string className;      // SystemClass, Class
};

struct ClassMetadata {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record gave no member types
};

struct Object {
    enum class Kind : std::uint8_t { Class, Array, String };

    Kind kind = Kind::String;
    RecordType record{};
    std::size_t offset = 0;  // where the defining record starts
    std::int32_t id = 0;

    // Class
    std::size_t metadata = 0;  // index into Graph::classes
    std::vector<Value> members;

    // Array: items that are not null, by position (in increasing position order); arrays of
    // primitive values keep no items, only their element type.
    std::int64_t length = 0;
    std::int32_t rank = 1;
    MemberType element;
    std::vector<std::pair<std::int64_t, Value>> items;

    // String
    std::string text;
};

struct Graph {
    std::int32_t rootId = 0;
    std::vector<ClassMetadata> classes;
    std::vector<Object> objects;
    std::unordered_map<std::int32_t, std::size_t> byId;

    // The object a value stands for; nullptr for null and primitive values.
    const Object* Target(const Value& value) const;
};

}  // namespace crumple::nrbf
