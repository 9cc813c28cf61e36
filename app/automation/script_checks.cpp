/*
 * Turns the texts of objects and the stored values into strings an expectation can compare. TypeOf
 * finds a key's type by probing the store, and both StoredPrefText and PrefMatches go by it, so a
 * float is rounded the same way on both sides.
 */
#include "app/automation/script_checks.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace crumple {
namespace {

std::string TwoDecimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

enum class PrefType { Int, Float, String };

// The store keeps a type per key and gives the default for a read of another type; two
// reads with different defaults that agree tell the type.
std::optional<PrefType> TypeOf(const std::string& key) {
    if (!PrefsStore::HasKey(key)) return std::nullopt;
    // A stored 5 is read as 5 both times; a stored string gives INT_MIN, then INT_MAX, and so is
    // no int.
    if (PrefsStore::GetInt(key, INT_MIN) == PrefsStore::GetInt(key, INT_MAX)) return PrefType::Int;
    if (PrefsStore::GetFloat(key, -1.0f) == PrefsStore::GetFloat(key, 1.0f)) return PrefType::Float;
    return PrefType::String;
}

}  // namespace

Text* TextOf(GameObject& object) {
    if (Text* own = object.GetComponent<Text>()) return own;
    return object.GetComponentInChildren<Text>(true);
}

std::optional<std::string> StoredPrefText(const std::string& key) {
    auto type = TypeOf(key);
    if (!type) return std::nullopt;
    switch (*type) {
        case PrefType::Int: return std::to_string(PrefsStore::GetInt(key));
        case PrefType::Float: return TwoDecimals(PrefsStore::GetFloat(key));
        case PrefType::String: return PrefsStore::GetString(key);
    }
    return std::nullopt;
}

bool PrefMatches(const std::string& key, const std::string& stored, const std::string& expected) {
    if (TypeOf(key) == PrefType::Float) {
        double v = 0;
        auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), v);
        // The whole word must be a number: "0.5" becomes "0.50" and matches a stored 0.5, while
        // "0.5x" is compared as plain text.
        if (ec == std::errc() && end == expected.data() + expected.size()) return TwoDecimals(v) == stored;
    }
    return stored == expected;
}

}  // namespace crumple
