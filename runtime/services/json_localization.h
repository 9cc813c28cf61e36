#pragma once
// Word-id texts from data/localization/<lang>.json (an object of id: text). The player's
// chosen language is kept in the store under "Language".
#include <map>
#include <string>

#include "platform/localization.h"

namespace crumple {

class JsonLocalization : public Localization {
public:
    explicit JsonLocalization(std::string folder);
    const std::string& CurrentLanguage() const override { return current_; }
    bool SetCurrentLanguage(std::string_view code) override;
    bool ChooseLanguage(std::string_view code) override;
    std::optional<std::string> ChosenLanguage() const override;
    std::string Get(std::string_view wordId) const override;
    bool Has(std::string_view wordId) const override;
    std::vector<std::string> Languages() const override;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    bool Load(const std::string& code, Table& into) const;

    std::string folder_;
    std::string current_ = "en";
    Table texts_;
    Table english_;
};

}  // namespace crumple
