/*
 * Maps the stream's type codes to names and byte sizes. The name functions look the code up in a
 * table and fall back to its number, so every possible byte can be put in an error message.
 */
#include "game/nrbf/format.h"

#include <array>
#include <string_view>

namespace crumple::nrbf {

std::string RecordName(std::uint8_t type) {
    // The position is the record code, so codes 18 to 20, which RecordType leaves out, must keep
    // their places for MethodCall to stay at 21.
    static constexpr std::array<std::string_view, 23> kNames = {
        "SerializedStreamHeader", "ClassWithId", "SystemClassWithMembers", "ClassWithMembers",
        "SystemClassWithMembersAndTypes", "ClassWithMembersAndTypes", "BinaryObjectString",
        "BinaryArray", "MemberPrimitiveTyped", "MemberReference", "ObjectNull", "MessageEnd",
        "BinaryLibrary", "ObjectNullMultiple256", "ObjectNullMultiple", "ArraySinglePrimitive",
        "ArraySingleObject", "ArraySingleString", "", "", "", "MethodCall", "MethodReturn"};
    if (type < kNames.size() && !kNames[type].empty()) return std::string(kNames[type]);
    return "record type " + std::to_string(type);
}

std::string PrimitiveName(std::uint8_t type) {
    // Also indexed by code; 0 and 4 name no type but hold their places.
    static constexpr std::array<std::string_view, 19> kNames = {
        "",      "Boolean",  "Byte",     "Char",   "",      "Decimal", "Double",
        "Int16", "Int32",    "Int64",    "SByte",  "Single", "TimeSpan", "DateTime",
        "UInt16", "UInt32",  "UInt64",   "Null",   "String"};
    if (type < kNames.size() && !kNames[type].empty()) return std::string(kNames[type]);
    return "primitive type " + std::to_string(type);
}

bool IsValuePrimitive(std::uint8_t type) {
    // Codes 1 to 16 run from Boolean to UInt64 with a gap at 4; 17 and 18 are Null and String.
    return type >= 1 && type <= 16 && type != 4;
}

int FixedPrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        // Zero is a signal to the parser to read the value by its own encoding.
        default: return 0;
    }
}

}  // namespace crumple::nrbf
