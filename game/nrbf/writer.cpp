/*
 * Builds the stream in one forward pass, appending to out_ without going back to change earlier
 * bytes. Write puts out the header, the library and the root; Root goes on to the list, and List
 * to the item array and then the cars. Items gives the cars their ids and queues them in
 * pendingCars_, from which Cars writes them. Ids follow from the order of lookups in ids_, so
 * moving, adding or dropping a lookup can change the ids after it.
 */
#include "game/nrbf/writer.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/nrbf/format.h"
#include "game/nrbf/record_names.h"

namespace crumple::nrbf {
namespace {

// The list's capacity after count calls of Add on an empty list.
std::int32_t ListCapacity(std::size_t count) {
    if (count == 0) return 0;
    // Four entries keep a capacity of 4, and a fifth doubles it to 8. Null entries count too,
    // since callers pass the full size of the car vector.
    std::size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

// Used twice, as the declared type of the root's list member and as the class name of the list
// itself, so both texts agree. The reader's IsCarList takes the element name from between "[[" and
// the first comma.
std::string ListClassName() {
    return std::string(kListPrefix) + std::string(kCarClass) + ", " + std::string(kLibraryName) + "]]";
}

// Hands out object ids the way the platform's formatter does. Every lookup moves its counter
// on, whether the object is new or not, unless it is the same object as the lookup before;
// a new object takes the counter's value. So an object met a second time leaves a gap in
// the ids that follow, and the writer must look objects up exactly where the formatter does.
class ObjectIds {
public:
    // The object's id, and whether this is its first lookup. Texts are keyed by their value
    // (equal texts are one string object), other objects by their address.
    std::pair<std::int32_t, bool> ForText(const std::string& text) { return Lookup('t', text); }
    std::pair<std::int32_t, bool> ForObject(const void* object) {
        // The key is made of the bytes of the pointer, not of what it points to, so objects must
        // stay where they are while the stream is written.
        return Lookup('o', std::string_view(reinterpret_cast<const char*>(&object), sizeof object));
    }

private:
    std::pair<std::int32_t, bool> Lookup(char kind, std::string_view identity) {
        // The kind letter keeps a text from matching an object whose address happens to have the
        // same bytes.
        std::string key(1, kind);
        key.append(identity);
        if (key == previous_) return {previousId_, false};
        // The counter moves even when the key is already known. For cars A, B, A with the counter
        // at 7, A takes 7 and B takes 8; the second A gets 7 back but uses up 9, so the next new
        // object takes 10. For A, A the second lookup has returned above, and the next object
        // takes 8.
        auto [it, added] = ids_.emplace(key, counter_++);
        previous_ = std::move(key);
        previousId_ = it->second;
        return {it->second, added};
    }

    std::int32_t counter_ = 1;
    std::unordered_map<std::string, std::int32_t> ids_;
    std::string previous_;
    std::int32_t previousId_ = 0;
};

class StreamWriter {
public:
    std::vector<std::uint8_t> Write(const SavedValues& record);

private:
    void Byte(std::uint8_t value) { out_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    void Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }
    void Text(std::string_view text);
    void Reference(std::int32_t id);
    void StringValue(const std::string& text);
    void Nulls(std::int64_t count);

    void Root(const SavedValues& record);
    void List(std::int32_t id, const SavedValues& record);
    void Items(std::int32_t id, const SavedValues& record);
    void Cars();

    std::vector<std::uint8_t> out_;
    // With two cars and four different texts the ids are: record 1, library 2, player texts 3 and
    // 4, list 5, item array 6, cars 7 and 8, their names 9 and 10.
    ObjectIds ids_;
    std::int32_t libraryId_ = 0;
    // Cars that have an id but no record yet, in the order they were first met in the list.
    std::deque<std::pair<const SavedValues::SavedCar*, std::int32_t>> pendingCars_;
};

void StreamWriter::Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first, so 1 is written as 01 00 00 00.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void StreamWriter::Text(std::string_view text) {
    // The length counts bytes, not characters, and goes out seven bits at a time, lowest first,
    // with the top bit set while more follow: 300 becomes AC 02.
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
}

void StreamWriter::Reference(std::int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

void StreamWriter::StringValue(const std::string& text) {
    auto [id, added] = ids_.ForText(text);
    if (!added) {
        Reference(id);
        return;
    }
    Record(RecordType::BinaryObjectString);
    Int32(id);
    Text(text);
}

// Picks the shortest record for a run of nulls: no count for one, a one-byte count up to 255, four
// bytes from 256 on. A count of 0 writes nothing, so callers need not test for it.
void StreamWriter::Nulls(std::int64_t count) {
    if (count == 1) {
        Record(RecordType::ObjectNull);
    } else if (count > 1 && count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        Record(RecordType::ObjectNullMultiple);
        Int32(static_cast<std::int32_t>(count));
    }
}

std::vector<std::uint8_t> StreamWriter::Write(const SavedValues& record) {
    // Must be the first lookup, which gives the root id 1; the header needs the id before the root
    // itself is written.
    std::int32_t rootId = ids_.ForObject(&record).first;
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);  // header id
    Int32(kMajorVersion);
    Int32(kMinorVersion);
    libraryId_ = ids_.ForObject(&libraryId_).first;  // the library is an object of its own
    Record(RecordType::BinaryLibrary);
    Int32(libraryId_);
    Text(kLibraryName);
    Record(RecordType::ClassWithMembersAndTypes);
    Int32(rootId);
    Root(record);
    Record(RecordType::MessageEnd);
    // Gives the buffer away, and the ids stay used up, so a StreamWriter serves for one call.
    return std::move(out_);
}

void StreamWriter::Root(const SavedValues& record) {
    Text(kRecordClass);
    // The count, the names, the types and the values below must agree in number and order, since
    // the values carry no names of their own.
    Int32(6);
    for (std::string_view name : {kPlayerName, kPlayerHome, kMoney, kTotalMoney, kTotalExp, kSavedCars}) {
        Text(name);
    }
    for (BinaryType type : {BinaryType::String, BinaryType::String, BinaryType::Primitive,
                            BinaryType::Primitive, BinaryType::Primitive, BinaryType::SystemClass}) {
        Byte(static_cast<std::uint8_t>(type));
    }
    // Extra type details follow for the members that need them, in member order: the primitive
    // type for the three numbers, then class name and library for the list. The two strings have
    // none.
    for (int i = 0; i < 3; ++i) Byte(static_cast<std::uint8_t>(PrimitiveType::Single));
    Text(ListClassName());
    Int32(libraryId_);
    StringValue(record.PlayerName);
    StringValue(record.PlayerHome);
    Single(record.Money);
    Single(record.TotalMoney);
    Single(record.TotalExp);
    // Objects behind references are written after the object that refers to them.
    std::int32_t listId = ids_.ForObject(&record.savedCars).first;
    Reference(listId);
    List(listId, record);
}

void StreamWriter::List(std::int32_t id, const SavedValues& record) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    Int32(id);
    Text(ListClassName());
    Int32(3);
    for (std::string_view name : {kListItems, kListSize, kListVersion}) Text(name);
    for (BinaryType type : {BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive}) {
        Byte(static_cast<std::uint8_t>(type));
    }
    Text(kCarArrayClass);
    Int32(libraryId_);
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    std::int32_t itemsId = ids_.ForObject(&pendingCars_).first;  // stands for the list's item array
    Reference(itemsId);
    auto count = static_cast<std::int32_t>(record.savedCars.size());
    Int32(count);  // _size
    Int32(count);  // _version: one step per Add
    Items(itemsId, record);
    // Comes after Items, which fills the queue, and keeps car records from landing between the
    // array's entries.
    Cars();
}

void StreamWriter::Items(std::int32_t id, const SavedValues& record) {
    std::int32_t capacity = ListCapacity(record.savedCars.size());
    Record(RecordType::BinaryArray);
    Int32(id);
    Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
    Int32(1);  // rank
    Int32(capacity);
    Byte(static_cast<std::uint8_t>(BinaryType::Class));
    Text(kCarClass);
    Int32(libraryId_);
    std::int64_t nulls = 0;
    for (const auto& car : record.savedCars) {
        if (!car) {
            ++nulls;
            continue;
        }
        // Nulls are gathered until a car or the end is reached. For A, null, B the capacity is 4:
        // a reference, one null, a reference, and then 0 + 4 - 3 = 1 null for the unused slot.
        Nulls(nulls);
        nulls = 0;
        auto [carId, added] = ids_.ForObject(car.get());
        // Queued at the first lookup only; a car listed again just gets another reference.
        if (added) pendingCars_.emplace_back(car.get(), carId);
        Reference(carId);
    }
    // Nulls at the end of the list and unused slots form one run: A, null gives 1 + 4 - 2 = 3.
    Nulls(nulls + capacity - static_cast<std::int64_t>(record.savedCars.size()));
}

void StreamWriter::Cars() {
    std::int32_t metadataId = 0;
    for (const auto& [car, id] : pendingCars_) {
        // Ids start at 1, so 0 means that no car has been written. The first car carries the class
        // description, and later ones name its id: with cars 7 and 8, the second writes 8 and then
        // 7.
        if (metadataId == 0) {
            metadataId = id;
            Record(RecordType::ClassWithMembersAndTypes);
            Int32(id);
            Text(kCarClass);
            Int32(2);
            Text(kCarName);
            Text(kCarOpened);
            Byte(static_cast<std::uint8_t>(BinaryType::String));
            Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
            Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
            Int32(libraryId_);
        } else {
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(metadataId);
        }
        // Names are looked up only here, after all cars have their ids. Name and then opened is
        // the order the description gives.
        StringValue(car->name);
        Byte(car->opened ? 1 : 0);
    }
}

}  // namespace

std::vector<std::uint8_t> WriteSavedValues(const SavedValues& record) { return StreamWriter().Write(record); }

}  // namespace crumple::nrbf
