#include "runtime/services/file_remote_config.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/main_thread.h"

namespace crumple {

using Json = nlohmann::json;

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

bool FileRemoteConfig::ReadFile(const std::string& file, Values& into, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    Json doc;
    try {
        doc = Json::parse(in);
    } catch (const Json::parse_error& e) {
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
        into[key] = value.dump();
    }
    return true;
}

void FileRemoteConfig::FetchAsync(std::chrono::seconds /*cacheExpiration: every fetch reads anew*/,
                                  std::function<void(FetchResult)> done) {
    if (options_.mode == Mode::NeverAnswers) return;
    MainThread::PostDelayed(options_.latencySeconds, [this, done = std::move(done)] {
        fetchTime_ = std::chrono::system_clock::now();
        Values found;
        std::string error;
        bool ok = options_.mode == Mode::Normal;
        if (!ok) {
            error = "fetch failed (test mode)";
        } else if (!options_.overridesFile.empty() && std::filesystem::exists(options_.overridesFile)) {
            ok = ReadFile(options_.overridesFile, found, error);
        }
        if (ok) {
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
        bool changed = active_ != fetched_;
        active_ = fetched_;
        done(changed);
    });
}

const std::string* FileRemoteConfig::Find(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

bool FileRemoteConfig::GetBool(std::string_view key) const {
    const std::string* v = Find(key);
    if (!v) return false;
    Json j = Json::parse(*v);
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>() != 0;
    return j.is_string() && (j.get<std::string>() == "true" || j.get<std::string>() == "1");
}

std::int64_t FileRemoteConfig::GetLong(std::string_view key) const {
    const std::string* v = Find(key);
    if (!v) return 0;
    Json j = Json::parse(*v);
    if (j.is_number()) return static_cast<std::int64_t>(j.get<double>());
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    if (j.is_string()) {
        try {
            return std::stoll(j.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

double FileRemoteConfig::GetDouble(std::string_view key) const {
    const std::string* v = Find(key);
    if (!v) return 0;
    Json j = Json::parse(*v);
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) {
        try {
            return std::stod(j.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string FileRemoteConfig::GetString(std::string_view key) const {
    const std::string* v = Find(key);
    if (!v) return "";
    Json j = Json::parse(*v);
    return j.is_string() ? j.get<std::string>() : j.dump();
}

}  // namespace crumple
