#pragma once
// Texts by word id from data/localization/<lang>.json, in the current language.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

class Localization {
public:
    virtual ~Localization() = default;
    virtual const std::string& CurrentLanguage() const = 0;
    // Switches language for this run; a language without a data file falls back to English.
    // False then.
    virtual bool SetCurrentLanguage(std::string_view code) = 0;
    // The player's choice: switches to it and keeps it for later runs.
    virtual bool ChooseLanguage(std::string_view code) = 0;
    // The language the player chose in an earlier run (or this one), if any.
    virtual std::optional<std::string> ChosenLanguage() const = 0;
    // The text of a word id; the id itself (and a logged warning) when it has no text.
    virtual std::string Get(std::string_view wordId) const = 0;
    // Whether the word id has a text (in the current language or the English fallback).
    virtual bool Has(std::string_view wordId) const = 0;
    virtual std::vector<std::string> Languages() const = 0;
};

}  // namespace crumple
