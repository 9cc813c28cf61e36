/*
 * Converts the record to JSON and back, strictly enough that a mistyped or forgotten field is an
 * error and not a silent default. Going out, floats take a detour through their shortest decimal
 * text. Coming in, each object is first checked for unknown keys, then its members are fetched by
 * name and converted by type. The helpers carry the field's path along, so the ToolError that ends
 * the conversion can say where the problem lies.
 */
#include "record_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "json_input.h"
#include "tool_error.h"

namespace crumple::save_tool {
namespace {

using Json = nlohmann::ordered_json;

// A float widened straight to double would print its rounding error: 0.1f becomes
// 0.10000000149011612. Writing the shortest float text, "0.1", and reading that as a double makes
// the JSON show 0.1. NaN and the infinities leave early because the JSON library would print them
// as null.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}

[[noreturn]] void Fail(const std::string& field, const std::string& what, const Json& found) {
    throw ToolError((field.empty() ? "the record" : field) + ": " + what + ", found " + Excerpt(found.dump()));
}

// Builds names such as "savedCars[2].name"; an empty parent stands for the record itself and gives
// just "Money".
std::string Path(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

// An object with no keys besides the given ones.
void RequireObject(const Json& json, const std::string& field, const std::set<std::string>& keys) {
    if (!json.is_object()) Fail(field, "expected an object", json);
    for (const auto& item : json.items()) {
        if (!keys.contains(item.key())) throw ToolError(Path(field, item.key()) + ": unknown field");
    }
}

// The reference points into the given JSON, which must outlive it. RequireObject runs first and
// has already rejected anything but an object.
const Json& Member(const Json& json, const std::string& field, const std::string& key) {
    if (!json.contains(key)) throw ToolError(Path(field, key) + ": missing");
    return json.at(key);
}

std::string TextFrom(const Json& json, const std::string& field) {
    if (!json.is_string()) Fail(field, "expected a string", json);
    return json.get<std::string>();
}

// Any other string, even "12", falls through to the number check and is refused.
float FloatFrom(const Json& json, const std::string& field) {
    if (json.is_string()) {
        std::string text = json.get<std::string>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    if (!json.is_number()) Fail(field, "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"", json);
    // From the largest float plus half its step on, a number rounds to infinity.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The largest floats are 2^104 apart, so half a step is 2^103.
    constexpr double kRoundsToInfinity = kLargest + 0x1p103;
    double value = json.get<double>();
    // Written as a negated comparison so that NaN fails too.
    if (!(std::fabs(value) < kRoundsToInfinity)) {
        Fail(field, "expected a number within the range of a 32-bit float", json);
    }
    // The largest float's shortest text, 3.4028235e+38, is slightly above its exact value. Such a
    // number passes the check and is clamped here, so the largest float survives the round trip
    // and the cast stays in range.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::shared_ptr<SavedValues::SavedCar> CarFrom(const Json& json, const std::string& field) {
    RequireObject(json, field, {"name", "opened"});
    std::string name = TextFrom(Member(json, field, "name"), field + ".name");
    const Json& opened = Member(json, field, "opened");
    if (!opened.is_boolean()) Fail(field + ".opened", "expected true or false", opened);
    return std::make_shared<SavedValues::SavedCar>(std::move(name), opened.get<bool>());
}

}  // namespace

// An empty car entry is written as null, which RecordFromJson refuses because it expects an object
// there. ordered_json keeps the members in the order listed.
Json RecordToJson(const SavedValues& record) {
    Json cars = Json::array();
    for (const auto& car : record.savedCars) {
        // A record read from a stream never holds empty entries; one built in code might.
        cars.push_back(car ? Json{{"name", car->name}, {"opened", car->opened}} : Json());
    }
    return Json{{"PlayerName", record.PlayerName},
                {"PlayerHome", record.PlayerHome},
                {"Money", FloatToJson(record.Money)},
                {"TotalMoney", FloatToJson(record.TotalMoney)},
                {"TotalExp", FloatToJson(record.TotalExp)},
                {"savedCars", cars}};
}

SavedValues RecordFromJson(const Json& json) {
    RequireObject(json, "", {"PlayerName", "PlayerHome", "Money", "TotalMoney", "TotalExp", "savedCars"});
    SavedValues record;
    record.PlayerName = TextFrom(Member(json, "", "PlayerName"), "PlayerName");
    record.PlayerHome = TextFrom(Member(json, "", "PlayerHome"), "PlayerHome");
    record.Money = FloatFrom(Member(json, "", "Money"), "Money");
    record.TotalMoney = FloatFrom(Member(json, "", "TotalMoney"), "TotalMoney");
    record.TotalExp = FloatFrom(Member(json, "", "TotalExp"), "TotalExp");
    const Json& cars = Member(json, "", "savedCars");
    if (!cars.is_array()) Fail("savedCars", "expected an array", cars);
    // The list must hold the JSON's cars only, whatever a newly made record starts with.
    record.savedCars.clear();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        record.savedCars.push_back(CarFrom(cars[i], "savedCars[" + std::to_string(i) + "]"));
    }
    return record;
}

}  // namespace crumple::save_tool
