/*
 * Holds the game's catalogue: templates that build objects by path, and records read from JSON
 * files under the data root. LoadAll reads a file the first time its path is asked for and caches
 * the records. A Record is a view of one JSON object that shares ownership of the parsed document,
 * and its getters check type and range before converting. Bad data throws AssetError naming the
 * file, record and field, whereas an unknown template is logged and gives null.
 */
#include "platform/assets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/core/file_read.h"

namespace crumple {

using Json = nlohmann::json;

// The bridge between Record, which holds its node as an untyped pointer, and the JSON library. The
// node passed to Make must live inside `doc`: the record keeps the document alive, and the pointer
// is valid only as long as that document is unchanged.
struct RecordAccess {
    static const Json& Node(const Record& r) { return *static_cast<const Json*>(r.node_); }
    static Record Make(std::shared_ptr<const void> doc, const Json& node, std::string where) {
        Record r;
        r.document_ = std::move(doc);
        r.node_ = &node;
        r.where_ = std::move(where);
        return r;
    }
};

namespace {

// The transparent comparison lets both maps be searched with a string_view without building a
// string.
struct Catalogue {
    std::string dataRoot;
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    std::map<std::string, std::vector<Record>, std::less<>> records;
};

// Built on first use, so a template may be registered while other static objects are still being
// set up.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// Gives messages such as: cars.json, record 2 ("Rex"): field "mass": missing.
[[noreturn]] void Fail(const Record& r, std::string_view field, const std::string& what) {
    throw AssetError(r.where() + ": field \"" + std::string(field) + "\": " + what);
}

// The reference points into the record's document, so it must not outlive that.
const Json& Field(const Record& r, std::string_view field) {
    const Json& node = RecordAccess::Node(r);
    auto it = node.find(field);
    if (it == node.end()) Fail(r, field, "missing");
    return *it;
}

// A JSON number as the field's C++ type, refused when the type cannot hold it: a 32-bit
// integer read from 4294967297, or a float from 1e308, would be a different value.
template <typename T>
T Number(const Record& r, std::string_view field, const Json& value) {
    if constexpr (std::is_integral_v<T>) {
        constexpr auto low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
        // Unsigned values are compared as unsigned. Read as a signed 64-bit number,
        // 18446744073709551615 would turn into -1 and pass the range check.
        bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                               : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
        if (!fits) {
            Fail(r, field, "expected an integer from " + std::to_string(low) + " to " + std::to_string(high) +
                               ", found " + value.dump());
        }
    } else {
        double v = value.get<double>();
        // Written as a negated "fits" so that a NaN, for which comparisons are false, is refused
        // as well.
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max()))) {
            Fail(r, field, "expected a number from -3.4e38 to 3.4e38, found " + value.dump());
        }
    }
    return value.get<T>();
}

// Checks the JSON type first, because the library would quietly turn 2.5 into the integer 2. An
// integer field refuses even 3.0, while a float field accepts 3.
template <typename T>
T As(const Record& r, std::string_view field, const Json& value, const char* expected) {
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) ok = value.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) ok = value.is_string();
    else if constexpr (std::is_integral_v<T>) ok = value.is_number_integer();
    else ok = value.is_number();
    if (!ok) Fail(r, field, std::string("expected ") + expected + ", found " + value.type_name());
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return Number<T>(r, field, value);
    else return value.get<T>();
}

// Helps to find a record in a long list. The first of these keys holding a text or number is used,
// quotes included for a text. It is called before the node is known to be an object; for another
// type the search finds nothing and the label is empty.
std::string RecordLabel(const Json& node) {
    for (const char* key : {"name", "carName", "id", "DerbyTialId", "TrialId"}) {
        auto it = node.find(key);
        if (it != node.end() && (it->is_string() || it->is_number())) return " (" + it->dump() + ")";
    }
    return "";
}

}  // namespace

// A field set to null counts as present. The getters with a fallback use it only when the field is
// absent, so a null or a wrong type still throws.
bool Record::Has(std::string_view field) const {
    return RecordAccess::Node(*this).contains(field);
}

std::int32_t Record::Int(std::string_view field) const {
    return As<std::int32_t>(*this, field, Field(*this, field), "an integer");
}
float Record::Float(std::string_view field) const {
    return As<float>(*this, field, Field(*this, field), "a number");
}
bool Record::Bool(std::string_view field) const {
    return As<bool>(*this, field, Field(*this, field), "true or false");
}
std::string Record::String(std::string_view field) const {
    return As<std::string>(*this, field, Field(*this, field), "a text");
}
std::int32_t Record::Int(std::string_view field, std::int32_t fallback) const {
    return Has(field) ? Int(field) : fallback;
}
float Record::Float(std::string_view field, float fallback) const {
    return Has(field) ? Float(field) : fallback;
}
bool Record::Bool(std::string_view field, bool fallback) const {
    return Has(field) ? Bool(field) : fallback;
}
std::string Record::String(std::string_view field, std::string_view fallback) const {
    return Has(field) ? String(field) : std::string(fallback);
}

namespace {
template <typename T>
std::vector<T> ArrayOf(const Record& r, std::string_view field, const char* expected) {
    const Json& value = Field(r, field);
    if (!value.is_array()) Fail(r, field, std::string("expected a list, found ") + value.type_name());
    std::vector<T> out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The index becomes part of the field name, so a bad third element is reported as
        // "gears[2]".
        out.push_back(As<T>(r, std::string(field) + "[" + std::to_string(i) + "]", value[i], expected));
    }
    return out;
}
}  // namespace

std::vector<std::string> Record::Strings(std::string_view field) const {
    return ArrayOf<std::string>(*this, field, "a text");
}
std::vector<float> Record::Floats(std::string_view field) const {
    return ArrayOf<float>(*this, field, "a number");
}
std::vector<std::int32_t> Record::Ints(std::string_view field) const {
    return ArrayOf<std::int32_t>(*this, field, "an integer");
}

Vector3 Record::Vec3(std::string_view field) const {
    auto v = Floats(field);
    if (v.size() != 3) Fail(*this, field, "expected [x, y, z]");
    return {v[0], v[1], v[2]};
}

Color Record::Colour(std::string_view field) const {
    auto v = Floats(field);
    if (v.size() != 3 && v.size() != 4) Fail(*this, field, "expected [r, g, b] or [r, g, b, a]");
    // Colours written on a 0 to 255 scale are refused here, not clamped. An absent alpha means
    // opaque.
    for (float c : v) {
        if (!(c >= 0 && c <= 1)) Fail(*this, field, "each part must be from 0 to 1, found " + std::to_string(c));
    }
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

// The nested record shares the parent's document, so it stays usable after the parent is gone. Its
// label grows by the field, as in ".engine", and errors deeper down show the full path.
Record Record::Object(std::string_view field) const {
    const Json& value = Field(*this, field);
    if (!value.is_object()) Fail(*this, field, std::string("expected an object, found ") + value.type_name());
    return RecordAccess::Make(document_, value, where_ + "." + std::string(field));
}

// One element that is not an object fails the whole list; an empty list gives an empty vector.
std::vector<Record> Record::List(std::string_view field) const {
    const Json& value = Field(*this, field);
    if (!value.is_array()) Fail(*this, field, std::string("expected a list, found ") + value.type_name());
    std::vector<Record> out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string where = where_ + "." + std::string(field) + "[" + std::to_string(i) + "]";
        if (!value[i].is_object()) throw AssetError(where + ": expected an object");
        out.push_back(RecordAccess::Make(document_, value[i], where));
    }
    return out;
}

void Assets::SetDataRoot(std::string folder) { TheCatalogue().dataRoot = std::move(folder); }
const std::string& Assets::DataRoot() { return TheCatalogue().dataRoot; }

// Registering a path again replaces its builder.
void Assets::RegisterTemplate(std::string path, TemplateBuilder builder) {
    TheCatalogue().templates[std::move(path)] = std::move(builder);
}

bool Assets::HasTemplate(std::string_view path) {
    const auto& t = TheCatalogue().templates;
    return t.find(path) != t.end();
}

std::vector<std::string> Assets::TemplatesUnder(std::string_view folder) {
    // The slash keeps "cars" from matching "carsOld/a". Deeper paths such as "cars/old/a" do
    // match, and the result comes in the map's sorted order.
    std::string prefix = std::string(folder) + "/";
    std::vector<std::string> out;
    for (const auto& [path, builder] : TheCatalogue().templates) {
        if (path.starts_with(prefix)) out.push_back(path);
    }
    return out;
}

GameObject* Assets::Instantiate(std::string_view path) {
    const auto& t = TheCatalogue().templates;
    auto it = t.find(path);
    if (it == t.end()) {
        Log::Error("asset catalogue: no template \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second();
}

GameObject* Assets::Instantiate(std::string_view path, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    GameObject* go = Instantiate(path);
    if (!go) return nullptr;
    // Parenting comes before the pose, so the position and rotation given here are applied last,
    // to an object already in its place in the hierarchy.
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPositionAndRotation(position, rotation);
    return go;
}

// Turns the reader's exception into AssetError, so callers have one type to catch for unreadable
// files and bad contents.
std::string Assets::ReadDataFile(const std::string& file) {
    try {
        return ReadFileUpTo(file, kMaxDataFileBytes);
    } catch (const FileReadError& e) {
        throw AssetError(e.what());
    }
}

std::vector<Record> Assets::ReadRecordFile(const std::string& file) {
    // Shared by the records made below, so the document is freed when the last of them goes. One
    // bad record throws and none are returned.
    auto doc = std::make_shared<Json>();
    try {
        *doc = Json::parse(ReadDataFile(file));
    } catch (const Json::exception& e) {  // a syntax error, or a number past a double
        throw AssetError(file + ": not valid JSON (" + e.what() + ")");
    }
    if (!doc->is_array()) throw AssetError(file + ": expected a list of records");
    std::vector<Record> out;
    for (std::size_t i = 0; i < doc->size(); ++i) {
        const Json& node = (*doc)[i];
        std::string where = file + ", record " + std::to_string(i) + RecordLabel(node);
        if (!node.is_object()) throw AssetError(where + ": expected an object");
        out.push_back(RecordAccess::Make(doc, node, std::move(where)));
    }
    return out;
}

// The reference stays valid until Clear, since adding to a map does not move its other entries. A
// file that fails to load is not cached, so the next call tries again. Entries are keyed by path
// alone: changing the data root does not reload what is already here.
const std::vector<Record>& Assets::LoadAll(std::string_view path) {
    auto& cache = TheCatalogue().records;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::string file = (std::filesystem::path(DataRoot()) / (std::string(path) + ".json")).string();
    auto records = ReadRecordFile(file);
    return cache.emplace(std::string(path), std::move(records)).first->second;
}

// Ends references handed out by LoadAll, though copied records go on working because they hold
// their document. The data root is kept.
void Assets::Clear() {
    TheCatalogue().templates.clear();
    TheCatalogue().records.clear();
}

}  // namespace crumple
