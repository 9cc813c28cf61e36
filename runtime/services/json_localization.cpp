/*
 * Looks texts up by word id in two tables: the current language's and the English one, which is
 * loaded once at construction and stays as the fallback. A language change replaces the current
 * table whole, or returns to English when the wanted file is absent or bad. An id found in neither
 * table comes back as its own text.
 */
#include "runtime/services/json_localization.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

constexpr std::string_view kChosenLanguageKey = "Language";

}  // namespace

JsonLocalization::JsonLocalization(std::string folder) : folder_(std::move(folder)) {
    Load("en", english_);
    texts_ = english_;
}

// An absent file gives false without a log line, a bad one gives false with it. Entries read
// before a bad one stay in the table, so SetCurrentLanguage loads into a local table and takes it
// over only on success.
bool JsonLocalization::Load(const std::string& code, Table& into) const {
    std::string file = (std::filesystem::path(folder_) / (code + ".json")).string();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    try {
        nlohmann::json doc = nlohmann::json::parse(Assets::ReadDataFile(file));
        if (!doc.is_object()) throw std::runtime_error("expected an object of word id: text");
        for (auto& [id, text] : doc.items()) {
            if (!text.is_string()) throw std::runtime_error("word id \"" + id + "\": expected a text");
            into[id] = text.get<std::string>();
        }
    } catch (const AssetError& e) {  // names the file itself
        Log::Error(std::string("localization: ") + e.what());
        return false;
    } catch (const std::exception& e) {
        Log::Error("localization: " + file + ": " + e.what());
        return false;
    }
    return true;
}

bool JsonLocalization::SetCurrentLanguage(std::string_view code) {
    Table table;
    if (code != "en" && Load(std::string(code), table)) {
        current_ = code;
        texts_ = std::move(table);
        return true;
    }
    current_ = "en";
    texts_ = english_;
    return code == "en";
}

bool JsonLocalization::ChooseLanguage(std::string_view code) {
    bool found = SetCurrentLanguage(code);
    // Stores the language now in use, not the one asked for: a code without a usable file is kept
    // as "en".
    PrefsStore::SetString(kChosenLanguageKey, current_);
    return found;
}

std::optional<std::string> JsonLocalization::ChosenLanguage() const {
    // Tells a player who never chose from one who chose English.
    if (!PrefsStore::HasKey(kChosenLanguageKey)) return std::nullopt;
    return PrefsStore::GetString(kChosenLanguageKey);
}

std::string JsonLocalization::Get(std::string_view wordId) const {
    if (auto it = texts_.find(wordId); it != texts_.end()) return it->second;
    if (auto it = english_.find(wordId); it != english_.end()) return it->second;
    Log::Warning("localization: no text for word id \"" + std::string(wordId) + "\"");
    return std::string(wordId);
}

bool JsonLocalization::Has(std::string_view wordId) const {
    return texts_.find(wordId) != texts_.end() || english_.find(wordId) != english_.end();
}

std::vector<std::string> JsonLocalization::Languages() const {
    std::vector<std::string> codes;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception. Directory
    // order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace crumple
