/*
 * Serves remote settings from local JSON files in three layers: defaults read at construction,
 * values fetched from the overrides file, and active values. A fetch fills only the middle layer,
 * and the getters see it after ActivateAsync has copied it to the active one. Lookups try the
 * active values first and then the defaults. Each value is kept as JSON text, so its type is still
 * known when a getter parses it.
 */
#include "runtime/services/file_remote_config.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/main_thread.h"

namespace crumple {

using Json = nlohmann::json;

namespace {

std::optional<bool> AsBool(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    return std::nullopt;
}

// Whole numbers only, and only those a 64-bit integer holds: 1e308 or 2.5 is not a count.
std::optional<std::int64_t> AsLong(const Json& j) {
    // The JSON library also reports unsigned numbers as integers, so this test has to come first;
    // otherwise 9223372036854775808 would turn negative in the conversion.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return j.get<std::int64_t>();
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The largest 64-bit integer has no exact double, so the upper bound is 2^63 and excluded,
        // while -2^63 fits and is included. Casting a value outside this range would be undefined.
        // 3.0 passes as 3.
        constexpr double kLimit = 0x1p63;
        if (std::isfinite(d) && d == std::trunc(d) && d >= -kLimit && d < kLimit) return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

std::optional<double> AsDouble(const Json& j) {
    if (j.is_number()) return j.get<double>();
    return std::nullopt;
}

}  // namespace

const char* ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "?";
}

FileRemoteConfig::FileRemoteConfig(Options options) : options_(std::move(options)) {
    std::string error;
    if (!options_.defaultsFile.empty() && !ReadFile(options_.defaultsFile, defaults_, error)) {
        Log::Error("remote settings: " + error);
    }
}

// Returns false with a message at the first nested object or array. Keys read before it are
// already in `into` by then, so a caller that must not keep a partial result passes a temporary,
// as FetchAsync does.
bool FileRemoteConfig::ReadFile(const std::string& file, Values& into, std::string& error) {
    Json doc;
    try {
        doc = Json::parse(Assets::ReadDataFile(file));
    } catch (const AssetError& e) {
        error = e.what();
        return false;
    } catch (const Json::exception& e) {  // a syntax error, or a number past a double
        error = file + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    if (!doc.is_object()) {
        error = file + ": expected an object of key: value";
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_structured()) {
            error = file + ": key \"" + key + "\": expected a text, number or true/false";
            return false;
        }
        // The dump keeps the quotes of a text, so "5" and 5 stay different values.
        into[key] = value.dump();
    }
    return true;
}

void FileRemoteConfig::FetchAsync(std::chrono::seconds /*cacheExpiration: every fetch reads anew*/,
                                  std::function<void(FetchResult)> done) {
    // In this mode the callback is never called and the status stays as it was.
    if (options_.mode == Mode::NeverAnswers) return;
    MainThread::PostDelayed(options_.latencySeconds, [this, done = std::move(done)] {
        fetchTime_ = std::chrono::system_clock::now();
        Values found;
        std::string error;
        bool ok = options_.mode == Mode::Normal;
        if (!ok) {
            // A missing overrides file is a successful fetch of nothing: once activated, it
            // removes earlier overrides and the defaults show again.
            error = "fetch failed (test mode)";
        } else if (!options_.overridesFile.empty() && std::filesystem::exists(options_.overridesFile)) {
            ok = ReadFile(options_.overridesFile, found, error);
        }
        if (ok) {
            // Replaced only on success, so a failed fetch leaves the previously fetched values
            // ready to activate.
            fetched_ = std::move(found);
            status_ = LastFetchStatus::Success;
        } else {
            Log::Error("remote settings: " + error);
            status_ = LastFetchStatus::Failure;
        }
        done(FetchResult{true});
    });
}

void FileRemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    MainThread::Post([this, done = std::move(done)] {
        // Compared before the copy. The fetched values stay in place, so activating twice without
        // a new fetch reports false the second time.
        bool changed = active_ != fetched_;
        active_ = fetched_;
        done(changed);
    });
}

// The pointer leads into one of the maps, so it should not be held across an activation, which
// replaces the active values.
const std::string* FileRemoteConfig::Find(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

template <typename T, typename Convert>
T FileRemoteConfig::Typed(std::string_view key, Convert convert, const char* rule) const {
    // A default that is missing or of the wrong type gives T{}, which is false or 0.
    auto fromDefaults = [&]() -> T {
        auto it = defaults_.find(key);
        auto value = it == defaults_.end() ? std::nullopt : convert(Json::parse(it->second));
        return value ? *value : T{};
    };
    auto it = active_.find(key);
    if (it == active_.end()) return fromDefaults();
    if (auto value = convert(Json::parse(it->second))) return *value;
    // A fetched value the game cannot use as it is: the default stays, and the log says why.
    Log::Warning("remote settings: " + options_.overridesFile + ": key \"" + std::string(key) + "\": " +
                 it->second.substr(0, 40) + " is not " + rule + "; the default is kept");
    return fromDefaults();
}

bool FileRemoteConfig::GetBool(std::string_view key) const { return Typed<bool>(key, AsBool, "true or false"); }

std::int64_t FileRemoteConfig::GetLong(std::string_view key) const {
    return Typed<std::int64_t>(key, AsLong, "a whole number within 64 bits");
}

double FileRemoteConfig::GetDouble(std::string_view key) const {
    return Typed<double>(key, AsDouble, "a number");
}

// Unlike the typed getters, this accepts other types and returns their JSON text: 5 gives "5" and
// true gives "true". A text comes back without its quotes, and an unknown key gives an empty
// string.
std::string FileRemoteConfig::GetString(std::string_view key) const {
    const std::string* v = Find(key);
    if (!v) return "";
    Json j = Json::parse(*v);
    return j.is_string() ? j.get<std::string>() : j.dump();
}

}  // namespace crumple
