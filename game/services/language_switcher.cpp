/*
 * Steps through the languages the game has texts for and keeps the flag and name in line with the
 * current one. ChangeLanguage picks the next, has the texts translated again and then updates the
 * flag; enabling the button only updates it.
 */
#include "game/services/language_switcher.h"

#include <algorithm>

#include "game/services/settings_sprites.h"
#include "platform/engine/component_class.h"
#include "platform/services.h"

namespace crumple {

std::string LanguageSwitcher::NextLanguage(const std::vector<std::string>& languages, const std::string& current) {
    if (languages.empty()) return current;
    auto at = std::find(languages.begin(), languages.end(), current);
    // With en, ru, tr: en gives ru, tr wraps to en, and a language not in the list also gives en.
    // The step forward happens only after a match, so the end is never passed.
    if (at == languages.end() || ++at == languages.end()) return languages.front();
    return *at;
}

void LanguageSwitcher::ChangeLanguage() {
    Localization& words = Services::localization();
    // The choice comes before the retranslation, which has to find the new language in place.
    words.ChooseLanguage(NextLanguage(words.Languages(), words.CurrentLanguage()));
    Text::RetranslateAll();
    UpdateFlag();
}

void LanguageSwitcher::UpdateFlag() {
    const std::string& language = Services::localization().CurrentLanguage();
    // Codes and field names differ in places: "de" takes its picture from ge and "pt" from br. A
    // language without an entry leaves the picture as it was.
    const std::pair<const char*, const std::string*> flags[] = {{"en", &en}, {"de", &ge}, {"pt", &br},
                                                                {"ru", &ru}, {"es", &es}, {"tr", &tr}};
    for (const auto& [code, sprite] : flags) {
        if (language == code && flagImage) flagImage->texture = SettingsSprites::Get(*sprite);
    }
    if (languageLabel) languageLabel->SetWord("language_name");
}

namespace {

// A flag's picture name read from a file; one the game does not draw is the file's error.
void FlagField(ComponentClass<LanguageSwitcher>& c, const char* name, std::string LanguageSwitcher::*member) {
    // Checking the name while the scene is read reports a misspelt picture there, rather than as a
    // missing flag later.
    c.Setter(name, "flag picture name", [member](LanguageSwitcher& s, const FieldValue& v) {
        std::string sprite = v.String();
        if (!SettingsSprites::Get(sprite)) throw FieldError("\"" + sprite + "\" is not a flag picture");
        s.*member = sprite;
    });
}

}  // namespace

void LanguageSwitcher::Describe(ComponentClass<LanguageSwitcher>& c) {
    c.Field("flagImage", &LanguageSwitcher::flagImage).Field("languageLabel", &LanguageSwitcher::languageLabel);
    FlagField(c, "ru", &LanguageSwitcher::ru);
    FlagField(c, "en", &LanguageSwitcher::en);
    FlagField(c, "es", &LanguageSwitcher::es);
    FlagField(c, "br", &LanguageSwitcher::br);
    FlagField(c, "tr", &LanguageSwitcher::tr);
    FlagField(c, "ge", &LanguageSwitcher::ge);
    c.Operation("ChangeLanguage", &LanguageSwitcher::ChangeLanguage);
}

}  // namespace crumple
