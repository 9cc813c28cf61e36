/*
 * Parses a binary object-graph stream into a Graph with an explicit stack instead of recursion.
 * Run reads the header and then records up to MessageEnd. A class or array whose contents follow
 * pushes a Frame, and FillNext reads one value at a time for the top frame, so a nested object is
 * completed before its parent goes on. Libraries and class metadata must be defined before they
 * are used, while references may point forward and are checked once the whole stream is read.
 * Malformed input leaves as a ReadError thrown by the cursor.
 */
#include "game/nrbf/parser.h"

#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace crumple::nrbf {
namespace {

// What one value record stands for: a value, or a run of that many nulls.
struct Slot {
    Value value;
    // Positive only for array items; a null class member comes back as a Null value with 0 here.
    std::int64_t nulls = 0;
};

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes) {}
    Graph Run();

private:
    // An object whose member values or array items are still to be read.
    struct Frame {
        // An index into graph_.objects rather than a pointer, since that vector reallocates as
        // objects are added.
        std::size_t object;
        // The member or item to read next. It stays below the member count or array length,
        // because a frame that reaches the end is popped at once.
        std::int64_t next;
    };

    void Header();
    void FillNext();
    void FillClassMember();
    void FillArrayItem();
    Slot ValueRecord(bool inArray);
    std::optional<Value> ObjectRecord(RecordType type);

    Value ClassRecord(RecordType type);
    Value ClassWithId();
    Value StringRecord();
    Value BinaryArrayRecord();
    Value SingleArrayRecord(RecordType type);
    Value ArrayObject(std::int32_t id, std::int64_t length, std::int32_t rank, MemberType element);

    MemberType AdditionalInfo(BinaryType type);
    PrimitiveType PrimitiveCode(std::uint8_t code);
    Value RawPrimitive(PrimitiveType type);
    void SkipChar();
    void SkipRawArray(std::int64_t count, PrimitiveType type);
    void Library();
    void RequireLibrary(std::int32_t id, std::size_t at);
    std::size_t NewObject(Object::Kind kind, std::int32_t id, std::size_t at);
    void CheckReferences();

    Cursor in_;
    Graph graph_;
    std::vector<Frame> stack_;
    // Library names by id; the parser later asks only whether an id is present.
    std::unordered_map<std::int32_t, std::string> libraries_;
    // From the id of a class object to its index in graph_.classes, so that a ClassWithId record
    // can share a layout read earlier.
    std::unordered_map<std::int32_t, std::size_t> metadataById_;
    std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, where
};

Graph Parser::Run() {
    Header();
    for (;;) {
        // Open contents come first: the bytes after a class or array header belong to its members
        // or items, so a top-level record can start only when the stack is empty.
        if (!stack_.empty()) {
            FillNext();
            continue;
        }
        std::uint8_t type = in_.Byte();
        in_.BeginRecord(type);
        if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
        if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            Library();
        } else if (!ObjectRecord(static_cast<RecordType>(type))) {
            in_.FailAt(in_.recordOffset(), RecordName(type) + " cannot stand on its own here");
        }
    }
    if (std::size_t extra = in_.remaining()) {
        in_.Fail(std::to_string(extra) + (extra == 1 ? " byte follows" : " bytes follow") +
                 " the end of the stream");
    }
    // Has to wait until here, because a reference may come before the object it names.
    CheckReferences();
    // graph_ is a member, so returning it without the move would copy the whole graph.
    return std::move(graph_);
}

void Parser::Header() {
    // Read before BeginRecord, so a wrong first byte is reported without naming a current record.
    std::uint8_t type = in_.Byte();
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        in_.FailAt(0, "the stream starts with " + RecordName(type) +
                          ", not a SerializedStreamHeader");
    }
    in_.BeginRecord(type);
    graph_.rootId = in_.Int32();
    in_.Int32();  // header id: unused by this format
    std::int32_t major = in_.Int32();
    std::int32_t minor = in_.Int32();
    if (major != kMajorVersion || minor != kMinorVersion) {
        in_.Fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
                 " is not 1.0");
    }
}

void Parser::FillNext() {
    const Object& object = graph_.objects[stack_.back().object];
    // A nested object read in between has changed the cursor's current record; this puts the owner
    // back so that errors in its contents name it.
    in_.Enter(object.record, object.offset);
    if (object.kind == Object::Kind::Class) {
        FillClassMember();
    } else {
        FillArrayItem();
    }
}

void Parser::FillClassMember() {
    Frame& top = stack_.back();
    std::size_t index = top.object;
    const ClassMetadata& meta = graph_.classes[graph_.objects[index].metadata];
    std::size_t slot = static_cast<std::size_t>(top.next);
    // A member declared primitive is stored as bare bytes. Other members, and all members of a
    // class recorded without types, start with a record type byte.
    std::optional<PrimitiveType> raw;
    if (!meta.memberTypes.empty() && meta.memberTypes[slot].type == BinaryType::Primitive) {
        raw = meta.memberTypes[slot].primitive;
    }
    // Step on before reading: a value written in place pushes its own frame on top.
    if (++top.next == static_cast<std::int64_t>(meta.memberNames.size())) stack_.pop_back();
    Value value = raw ? RawPrimitive(*raw) : ValueRecord(false).value;
    // Looks the object up afresh, because reading the value may have added objects, classes and
    // frames, which can leave earlier references into those vectors dangling.
    graph_.objects[index].members.push_back(std::move(value));
}

void Parser::FillArrayItem() {
    Frame& top = stack_.back();
    std::size_t index = top.object;
    std::int64_t slot = top.next;
    std::int64_t length = graph_.objects[index].length;
    // Counts one item for now; a null run corrects this below. The result is kept in last because
    // top must not be used once the value has been read.
    bool last = ++top.next == length;
    if (last) stack_.pop_back();
    Slot read = ValueRecord(true);
    if (read.nulls == 0) {
        graph_.objects[index].items.emplace_back(slot, std::move(read.value));
        return;
    }
    // In an array of 5 at item 3, a run of 2 fits and a run of 3 fails.
    if (read.nulls > length - slot) {
        in_.Fail("a run of " + std::to_string(read.nulls) + " nulls at item " +
                 std::to_string(slot) + " overruns the array of " + std::to_string(length));
    }
    // A null run pushes nothing, so the array's frame is still on top.
    if (!last) {
        // With length 5, a run of 3 at item 1 moves next to 4 and leaves one item to read; a run
        // of 4 reaches 5 and closes the array. When last is set the run can only be 1 and the
        // frame is already popped.
        stack_.back().next = slot + read.nulls;
        if (stack_.back().next == length) stack_.pop_back();
    }
}

Slot Parser::ValueRecord(bool inArray) {
    for (;;) {
        std::uint8_t type = in_.Byte();
        in_.BeginRecord(type);
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                Library();
                // Library definitions may stand in front of a value, so this goes round the loop
                // for the next record.
                continue;
            case RecordType::ObjectNull:
                // In an array a single null is a run of 1, which stores no item. A class member
                // needs a stored Null value, so that members stay in step with memberNames.
                return Slot{Value{}, inArray ? 1 : 0};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray) in_.FailAt(in_.recordOffset(), "a null run outside an array");
                std::int64_t count = type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                         ? in_.Byte()
                                         : in_.Count("null count", 0);
                // Zero nulls in a Slot means that it carries a value, so an empty run would be
                // taken for an item.
                if (count == 0) in_.Fail("a run of zero nulls");
                return Slot{Value{}, count};
            }
            case RecordType::MemberReference: {
                Value value;
                value.kind = Value::Kind::Reference;
                value.id = in_.Int32();
                // Kept with the place of its record, so that CheckReferences can report where an
                // unresolved id was used.
                references_.emplace_back(value.id, in_.recordOffset());
                return Slot{value, 0};
            }
            case RecordType::MemberPrimitiveTyped:
                return Slot{RawPrimitive(PrimitiveCode(in_.Byte())), 0};
            default:
                // ObjectRecord may push a frame for the new object, whose contents are then read
                // before the current owner's next value.
                if (auto value = ObjectRecord(static_cast<RecordType>(type))) return Slot{*value, 0};
                in_.FailAt(in_.recordOffset(), RecordName(type) + " where a value was expected");
        }
    }
}

// Reads the records that define an object. For other types it returns nullopt without consuming
// anything, so each caller can word its own error.
std::optional<Value> Parser::ObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId: return ClassWithId();
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ClassRecord(type);
        case RecordType::BinaryObjectString: return StringRecord();
        case RecordType::BinaryArray: return BinaryArrayRecord();
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return SingleArrayRecord(type);
        default: return std::nullopt;
    }
}

Value ObjectValue(std::size_t index) {
    Value value;
    value.kind = Value::Kind::Object;
    value.object = index;
    return value;
}

Value Parser::ClassRecord(RecordType type) {
    std::size_t at = in_.recordOffset();
    std::int32_t id = in_.Int32();
    ClassMetadata meta;
    meta.name = in_.Text();
    // Each name takes at least its length byte, which bounds the count by the bytes left before
    // any name is read.
    std::int32_t count = in_.Count("member count", 1);
    for (std::int32_t i = 0; i < count; ++i) meta.memberNames.push_back(in_.Text());
    bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                 type == RecordType::ClassWithMembersAndTypes;
    if (typed) {
        // The stream holds the type bytes of all members first and then their extra details in the
        // same order, hence the two passes.
        std::vector<BinaryType> kinds;
        for (std::int32_t i = 0; i < count; ++i) {
            std::uint8_t kind = in_.Byte();
            if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                in_.FailAt(in_.offset() - 1, "member type " + std::to_string(kind) + " of \"" +
                                                 meta.memberNames[i] + "\" is unknown");
            }
            kinds.push_back(static_cast<BinaryType>(kind));
        }
        for (BinaryType kind : kinds) meta.memberTypes.push_back(AdditionalInfo(kind));
    }
    // Only these two kinds carry a library id after the members; the system kinds do not.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        std::size_t libraryAt = in_.offset();
        RequireLibrary(in_.Int32(), libraryAt);
    }
    std::size_t index = NewObject(Object::Kind::Class, id, at);
    graph_.classes.push_back(std::move(meta));
    graph_.objects[index].metadata = graph_.classes.size() - 1;
    // NewObject has just rejected a repeated id, so this cannot replace the layout of an earlier
    // class.
    metadataById_[id] = graph_.classes.size() - 1;
    // A class without members must not get a frame, because FillClassMember reads a member before
    // it tests for the end.
    if (count > 0) stack_.push_back(Frame{index, 0});
    return ObjectValue(index);
}

Value Parser::ClassWithId() {
    std::size_t at = in_.recordOffset();
    std::int32_t id = in_.Int32();
    // Remembered so that an unknown metadata id is reported at its own bytes, not after them.
    std::size_t metadataAt = in_.offset();
    std::int32_t metadataId = in_.Int32();
    auto it = metadataById_.find(metadataId);
    if (it == metadataById_.end()) {
        in_.FailAt(metadataAt, "class metadata " + std::to_string(metadataId) +
                                   " is not defined earlier in the stream");
    }
    std::size_t index = NewObject(Object::Kind::Class, id, at);
    // Shares the earlier class's names and member types by index; the record itself holds only the
    // two ids.
    graph_.objects[index].metadata = it->second;
    if (!graph_.classes[it->second].memberNames.empty()) stack_.push_back(Frame{index, 0});
    return ObjectValue(index);
}

Value Parser::StringRecord() {
    std::size_t at = in_.recordOffset();
    std::int32_t id = in_.Int32();
    std::string text = in_.Text();
    std::size_t index = NewObject(Object::Kind::String, id, at);
    graph_.objects[index].text = std::move(text);
    return ObjectValue(index);
}

Value Parser::BinaryArrayRecord() {
    std::int32_t id = in_.Int32();
    std::size_t typeAt = in_.offset();
    std::uint8_t arrayType = in_.Byte();
    if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
        in_.FailAt(typeAt, "array type " + std::to_string(arrayType) + " is unknown");
    }
    std::size_t rankAt = in_.offset();
    // Each dimension has a 4-byte length to come, so the rank is limited by the bytes left.
    std::int32_t rank = in_.Count("rank", 4);
    if (rank == 0) in_.FailAt(rankAt, "an array of rank 0");
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        std::size_t lengthAt = in_.offset();
        // Checked after each factor: both operands are at most 2^31-1, so the product fits in 64
        // bits. Lengths 3 and 4 give 12 items, and a zero length makes the total 0.
        total *= in_.Count("array length", 0);
        if (total > std::numeric_limits<std::int32_t>::max()) {
            in_.FailAt(lengthAt, "the array has more than 2^31-1 items");
        }
    }
    bool offsets = arrayType == static_cast<std::uint8_t>(BinaryArrayType::SingleOffset) ||
                   arrayType == static_cast<std::uint8_t>(BinaryArrayType::JaggedOffset) ||
                   arrayType == static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset);
    // One 4-byte bound per dimension is passed over; items are numbered from 0 across all
    // dimensions.
    if (offsets) in_.Skip(4 * static_cast<std::size_t>(rank));  // lower bounds
    std::size_t elementAt = in_.offset();
    std::uint8_t element = in_.Byte();
    if (element > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        in_.FailAt(elementAt, "element type " + std::to_string(element) + " is unknown");
    }
    return ArrayObject(id, total, rank, AdditionalInfo(static_cast<BinaryType>(element)));
}

Value Parser::SingleArrayRecord(RecordType type) {
    std::int32_t id = in_.Int32();
    // No minimum size per item, since a null run can fill many items from few bytes: 1000 nulls
    // take one 5-byte record. SkipRawArray checks primitive arrays against the bytes left.
    std::int32_t length = in_.Count("array length", 0);
    MemberType element;
    if (type == RecordType::ArraySinglePrimitive) {
        element.type = BinaryType::Primitive;
        element.primitive = PrimitiveCode(in_.Byte());
    } else {
        element.type = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    return ArrayObject(id, length, 1, std::move(element));
}

Value Parser::ArrayObject(std::int32_t id, std::int64_t length, std::int32_t rank,
                          MemberType element) {
    std::size_t index = NewObject(Object::Kind::Array, id, in_.recordOffset());
    // This reference holds to the end of the function, as nothing below adds an object.
    Object& array = graph_.objects[index];
    array.length = length;
    array.rank = rank;
    array.element = std::move(element);
    // Primitive items follow directly as bare bytes without records, so they are passed over here
    // and no frame is needed.
    if (array.element.type == BinaryType::Primitive) {
        SkipRawArray(length, array.element.primitive);
    } else if (length > 0) {
        stack_.push_back(Frame{index, 0});
    }
    return ObjectValue(index);
}

// Reads the details that follow a type byte: a primitive code, a class name, or a class name with
// a library id. The remaining types have none and consume nothing.
MemberType Parser::AdditionalInfo(BinaryType type) {
    MemberType member;
    member.type = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: member.primitive = PrimitiveCode(in_.Byte()); break;
        case BinaryType::SystemClass: member.className = in_.Text(); break;
        case BinaryType::Class: {
            member.className = in_.Text();
            std::size_t libraryAt = in_.offset();
            RequireLibrary(in_.Int32(), libraryAt);
            break;
        }
        default: break;
    }
    return member;
}

PrimitiveType Parser::PrimitiveCode(std::uint8_t code) {
    // The code must be the byte just read, because the error is placed one byte back from the
    // offset.
    if (!IsValuePrimitive(code)) {
        in_.FailAt(in_.offset() - 1, PrimitiveName(code) + " is not a primitive value type");
    }
    return static_cast<PrimitiveType>(code);
}

// Used for values without a record header. A Char or Decimal is read past and leaves bits at 0,
// with only its type recorded.
Value Parser::RawPrimitive(PrimitiveType type) {
    Value value;
    value.kind = Value::Kind::Primitive;
    value.primitive = type;
    if (int size = FixedPrimitiveSize(type)) {
        value.bits = in_.Bits(size);
    } else if (type == PrimitiveType::Char) {
        SkipChar();
    } else {
        in_.Text();  // a Decimal is written as its text
    }
    return value;
}

void Parser::SkipChar() {
    std::uint8_t lead = in_.Byte();
    std::size_t extra;
    // The first byte alone gives the length: 0x41 stands by itself, 0xC3 has one more byte and
    // 0xE2 two. Bytes 0x80 to 0xC1 and those above 0xF4 cannot start a sequence.
    if (lead < 0x80) {
        extra = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
    } else {
        in_.FailAt(in_.offset() - 1, "a Char that does not start a UTF-8 sequence");
    }
    in_.Skip(extra);
}

void Parser::SkipRawArray(std::int64_t count, PrimitiveType type) {
    std::size_t size = static_cast<std::size_t>(FixedPrimitiveSize(type));
    // A Char or a Decimal takes at least one byte, so 1 serves as the lower bound for the check
    // below.
    std::size_t each = size > 0 ? size : 1;
    // With 39 bytes left, 9 Int32 values fit and 10 fail. Passing this also keeps the
    // multiplication below from overflowing.
    if (static_cast<std::uint64_t>(count) > in_.remaining() / each) {
        in_.Fail("an array of " + std::to_string(count) + " " + PrimitiveName(static_cast<std::uint8_t>(type)) +
                 " values is longer than the " + std::to_string(in_.remaining()) + " bytes left");
    }
    if (size > 0) {
        in_.Skip(static_cast<std::size_t>(count) * size);
        return;
    }
    for (std::int64_t i = 0; i < count; ++i) RawPrimitive(type);
}

void Parser::Library() {
    std::size_t at = in_.offset();
    std::int32_t id = in_.Int32();
    std::string name = in_.Text();
    // emplace leaves an existing entry alone and reports false, which is how a repeated id is
    // noticed.
    if (!libraries_.emplace(id, std::move(name)).second) {
        in_.FailAt(at, "library " + std::to_string(id) + " is defined twice");
    }
}

// Takes the position of the id from the caller, because the cursor has already moved past it.
void Parser::RequireLibrary(std::int32_t id, std::size_t at) {
    if (!libraries_.contains(id)) {
        in_.FailAt(at, "library " + std::to_string(id) + " is not defined earlier in the stream");
    }
}

// Registers the id and appends the object, returning its index. Call it while the defining record
// is still the cursor's current one, since the record type is taken from there.
std::size_t Parser::NewObject(Object::Kind kind, std::int32_t id, std::size_t at) {
    std::size_t index = graph_.objects.size();
    auto [it, added] = graph_.byId.emplace(id, index);
    if (!added) {
        in_.FailAt(at, "object id " + std::to_string(id) + " is already used by the object at byte " +
                           std::to_string(graph_.objects[it->second].offset));
    }
    Object object;
    object.kind = kind;
    object.record = static_cast<RecordType>(in_.recordType());
    object.offset = at;
    object.id = id;
    graph_.objects.push_back(std::move(object));
    return index;
}

void Parser::CheckReferences() {
    for (const auto& [id, at] : references_) {
        if (!graph_.byId.contains(id)) {
            // Makes the reference the current record; otherwise the message would name the last
            // record read.
            in_.Enter(RecordType::MemberReference, at);
            in_.FailAt(at, "a reference to object " + std::to_string(id) +
                               ", which the stream does not define");
        }
    }
    if (!graph_.byId.contains(graph_.rootId)) {
        in_.Enter(RecordType::SerializedStreamHeader, 0);
        // The root id starts at byte 1, straight after the header's type byte.
        in_.FailAt(1, "the root object " + std::to_string(graph_.rootId) + " is not in the stream");
    }
}

}  // namespace

// The graph owns its names and texts, so the bytes need to stay alive only during this call.
Graph ParseGraph(std::span<const std::uint8_t> bytes) { return Parser(bytes).Run(); }

}  // namespace crumple::nrbf
