#pragma once
// The settings' language button: shows the flag (and the name) of the current language; a
// press moves to the next language the game has texts for, keeps it, and puts the texts on
// screen in it at once.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class LanguageSwitcher : public Component {
public:
    static void Describe(ComponentClass<LanguageSwitcher>& c);
    Ref<Image> flagImage;
    Ref<Text> languageLabel;  // the language's own name ("language_name")
    // One flag picture per language (SettingsSprites names).
    std::string ru = "flag_ru", en = "flag_en", es = "flag_es", br = "flag_br", tr = "flag_tr", ge = "flag_ge";

    void OnEnable() override { UpdateFlag(); }
    void ChangeLanguage();
    // The language after `current` among `languages` (sorted), back to the first after the last.
    static std::string NextLanguage(const std::vector<std::string>& languages, const std::string& current);

private:
    void UpdateFlag();
};

}  // namespace crumple
