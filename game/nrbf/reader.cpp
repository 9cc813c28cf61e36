/*
 * Turns the bytes of a saved record into a SavedValues, or into a text saying why that cannot be
 * done. ReadSavedValues parses the bytes into a Graph, and a Binder walks it from the root object
 * to the plain members, then through the car list and its item array to the cars. The steps pass
 * down the path reached so far and the object that holds the value, so a mismatch can be reported
 * with both. Mismatches leave through Fail as a ReadError, which ReadSavedValues turns into the
 * error text, so the caller gets a complete record or none.
 */
#include "game/nrbf/reader.h"

#include <bit>
#include <unordered_map>

#include "game/nrbf/parser.h"
#include "game/nrbf/record_names.h"

namespace crumple::nrbf {
namespace {

using CarEntry = std::shared_ptr<SavedValues::SavedCar>;

// "an Int32", "a Single".
std::string Article(PrimitiveType type) {
    std::string name = PrimitiveName(static_cast<std::uint8_t>(type));
    return (name.starts_with("Int") ? "an " : "a ") + name;
}

// The list's element type is the text between "[[" and the first ", " or "]]".
bool IsCarList(const std::string& name) {
    if (!name.starts_with(kListPrefix)) return false;
    std::string_view element = std::string_view(name).substr(kListPrefix.size());
    // An element text of "SavedValues+SavedCar, Assembly-CSharp, ..." is cut at the comma to the
    // bare class name. A list of car arrays is cut to "SavedValues+SavedCar[" and so does not
    // match.
    element = element.substr(0, element.find_first_of(",]"));
    return element == kCarClass;
}

// Maps the parsed graph onto the record, one known path at a time; nothing is followed
// generically, so reference cycles in the graph cannot lead anywhere.
class Binder {
public:
    // Keeps only a reference: the graph must outlive the Binder and stay unchanged, since the
    // member tables and cars_ hold addresses inside it.
    explicit Binder(const Graph& graph) : graph_(graph) {}
    SavedValues Record();

private:
    using Members = std::unordered_map<std::string, const Value*>;

    Members MembersOf(const Object& object, const std::string& path);
    std::string Text(const Value& value, const std::string& path, const Object& owner);
    std::uint64_t Primitive(const Value& value, PrimitiveType type, const std::string& path,
                            const Object& owner);
    std::vector<CarEntry> Cars(const Value& value, const std::string& path, const Object& owner);
    const Object& CarArray(const Value& value, std::int32_t size, const std::string& path,
                           const Object& list);
    CarEntry Car(const Object& car, const std::string& path);

    std::string Describe(const Value& value) const;
    std::string ClassName(const Object& object) const { return graph_.classes[object.metadata].name; }
    [[noreturn]] void Fail(const Object& owner, const std::string& path, const std::string& what) const;

    const Graph& graph_;
    std::unordered_map<const Object*, CarEntry> cars_;  // one entry per car object: shared stays shared
};

SavedValues Binder::Record() {
    const Object& root = graph_.objects[graph_.byId.at(graph_.rootId)];
    if (root.kind != Object::Kind::Class || ClassName(root) != kRecordClass) {
        // The root is not reached through a Value, so one that refers to it is made up here for
        // Describe.
        Value asValue;
        asValue.kind = Value::Kind::Reference;
        asValue.id = root.id;
        Fail(root, "the root object", "is " + Describe(asValue) + ", not a " + std::string(kRecordClass));
    }
    const std::string path(kRecordClass);
    Members members = MembersOf(root, path);
    auto member = [&](std::string_view name) -> const Value* {
        auto it = members.find(std::string(name));
        return it == members.end() ? nullptr : it->second;
    };
    auto single = [&](std::string_view name, float& out) {
        if (const Value* v = member(name)) {
            // Primitive returns raw bits, which are reinterpreted and not converted: 0x3F800000
            // becomes 1.0f. Without the member, out is left as it was.
            out = std::bit_cast<float>(static_cast<std::uint32_t>(
                Primitive(*v, PrimitiveType::Single, path + "." + std::string(name), root)));
        }
    };
    SavedValues record;
    if (const Value* v = member(kPlayerName)) record.PlayerName = Text(*v, path + ".PlayerName", root);
    if (const Value* v = member(kPlayerHome)) record.PlayerHome = Text(*v, path + ".PlayerHome", root);
    single(kMoney, record.Money);
    single(kTotalMoney, record.TotalMoney);
    single(kTotalExp, record.TotalExp);
    const Value* cars = member(kSavedCars);
    record.savedCars = cars ? Cars(*cars, path + ".savedCars", root) : std::vector<CarEntry>{};
    return record;
}

Binder::Members Binder::MembersOf(const Object& object, const std::string& path) {
    const ClassMetadata& meta = graph_.classes[object.metadata];
    Members members;
    for (std::size_t i = 0; i < meta.memberNames.size(); ++i) {
        // Names and values run in parallel: name i of the class description belongs to value i of
        // the object. A repeated name is refused because the table can keep just one of the two
        // values.
        if (!members.emplace(meta.memberNames[i], &object.members[i]).second) {
            Fail(object, path, "has two members named \"" + meta.memberNames[i] + "\"");
        }
    }
    return members;
}

std::string Binder::Text(const Value& value, const std::string& path, const Object& owner) {
    if (value.kind == Value::Kind::Null) return {};
    const Object* target = graph_.Target(value);
    if (!target || target->kind != Object::Kind::String) {
        Fail(owner, path, "should be a string, but is " + Describe(value));
    }
    return target->text;
}

// The type must match exactly: an Int32 where a Single is expected fails and is not converted. The
// result is raw bits, which the caller narrows to its own type.
std::uint64_t Binder::Primitive(const Value& value, PrimitiveType type, const std::string& path,
                                const Object& owner) {
    if (value.kind != Value::Kind::Primitive || value.primitive != type) {
        Fail(owner, path, "should be " + Article(type) + " value, but is " + Describe(value));
    }
    return value.bits;
}

// Goes by the list's _size and not by the length of its array, which may have spare room at the
// end: five cars can sit in an array of eight.
std::vector<CarEntry> Binder::Cars(const Value& value, const std::string& path, const Object& owner) {
    if (value.kind == Value::Kind::Null) return {};
    const Object* list = graph_.Target(value);
    if (!list || list->kind != Object::Kind::Class || !IsCarList(ClassName(*list))) {
        Fail(owner, path, "should be a list of " + std::string(kCarClass) + ", but is " + Describe(value));
    }
    Members members = MembersOf(*list, path);
    auto items = members.find(std::string(kListItems));
    auto size = members.find(std::string(kListSize));
    if (items == members.end() || size == members.end()) {
        Fail(*list, path, "is a list without its \"_items\" and \"_size\" members");
    }
    // Taking the low 32 bits as a signed number turns 0xFFFFFFFF into -1, which the next check
    // refuses.
    auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(
        Primitive(*size->second, PrimitiveType::Int32, path + "._size", *list)));
    if (count < 0) Fail(*list, path + "._size", "is negative (" + std::to_string(count) + ")");
    // Returns before _items is looked at, so an empty list may have a null there.
    if (count == 0) return {};
    const Object& array = CarArray(*items->second, count, path + "._items", *list);
    std::vector<CarEntry> cars;
    for (const auto& [position, item] : array.items) {
        // Items carry their own positions, and the loop relies on these rising: the first one at
        // or past count ends it. Gaps close up in the result: items at 0 and 2 become cars[0] and
        // cars[1], while the error path of the second still says [2].
        if (position >= count) break;
        std::string itemPath = path + "[" + std::to_string(position) + "]";
        const Object* car = graph_.Target(item);
        if (!car || car->kind != Object::Kind::Class || ClassName(*car) != kCarClass) {
            Fail(array, itemPath, "should be a " + std::string(kCarClass) + ", but is " + Describe(item));
        }
        cars.push_back(Car(*car, itemPath));
    }
    return cars;
}

// Checks the shape of the array but not its declared element class, because Cars checks the class
// of the items it uses. A size of 3 in an array of 4 passes; 5 in an array of 4 fails.
const Object& Binder::CarArray(const Value& value, std::int32_t size, const std::string& path,
                               const Object& list) {
    const Object* array = graph_.Target(value);
    if (!array || array->kind != Object::Kind::Array || array->rank != 1 ||
        array->element.type == BinaryType::Primitive) {
        Fail(list, path, "should be an array of objects, but is " + Describe(value));
    }
    if (size > array->length) {
        Fail(list, path, "holds " + std::to_string(array->length) + " items, fewer than the list size " +
                             std::to_string(size));
    }
    return *array;
}

CarEntry Binder::Car(const Object& car, const std::string& path) {
    // List entries that refer to one car object get the same SavedCar, so a change through one
    // shows through the other. An error inside a shared car names the position where it was first
    // met.
    if (auto it = cars_.find(&car); it != cars_.end()) return it->second;
    Members members = MembersOf(car, path);
    auto entry = std::make_shared<SavedValues::SavedCar>();
    if (auto it = members.find(std::string(kCarName)); it != members.end()) {
        entry->name = Text(*it->second, path + ".name", car);
    }
    if (auto it = members.find(std::string(kCarOpened)); it != members.end()) {
        entry->opened = Primitive(*it->second, PrimitiveType::Boolean, path + ".opened", car) != 0;
    }
    cars_.emplace(&car, entry);
    return entry;
}

// The target is used without a check, so a value that is neither null nor primitive must refer to
// an object that Target can find.
std::string Binder::Describe(const Value& value) const {
    if (value.kind == Value::Kind::Null) return "null";
    if (value.kind == Value::Kind::Primitive) return Article(value.primitive) + " value";
    const Object& target = *graph_.Target(value);
    std::string where = " (object " + std::to_string(target.id) + " at byte " + std::to_string(target.offset) + ")";
    switch (target.kind) {
        case Object::Kind::String: return "a string" + where;
        case Object::Kind::Array: return "an array" + where;
        default: return "an object of class " + ClassName(target) + where;
    }
}

// Path names the value at fault, while owner is the object that holds it and gives the byte
// offset: "SavedValues.Money should be a Single value, but is an Int32 value (in the ... record at
// byte ...)".
void Binder::Fail(const Object& owner, const std::string& path, const std::string& what) const {
    throw ReadError(path + " " + what + " (in the " + RecordName(static_cast<std::uint8_t>(owner.record)) +
                    " record at byte " + std::to_string(owner.offset) + ")");
}

}  // namespace

SavedValuesReadResult ReadSavedValues(std::span<const std::uint8_t> bytes) {
    try {
        Graph graph = ParseGraph(bytes);
        // The graph lives until Record has returned, and the record keeps nothing that points into
        // it. Only ReadError becomes an error text; other exceptions, such as a failed allocation,
        // reach the caller.
        return SavedValuesReadResult{Binder(graph).Record(), {}};
    } catch (const ReadError& error) {
        return SavedValuesReadResult{std::nullopt, error.what()};
    }
}

}  // namespace crumple::nrbf
