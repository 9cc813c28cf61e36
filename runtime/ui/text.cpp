#include "platform/ui/text.h"

#include "platform/engine/game_object.h"
#include "platform/format.h"
#include "platform/services.h"

namespace crumple {

void Text::SetWord(std::string id, std::vector<std::string> args) {
    text = FormatPositional(Services::localization().Get(id), args);
    wordText = text;
    wordId = std::move(id);
    wordArgs = std::move(args);
}

void Text::RetranslateAll() {
    VisitAllComponents([](Component* c) {
        auto* label = dynamic_cast<Text*>(c);
        // A text the game has written over since keeps what the game wrote.
        if (label && !label->wordId.empty() && label->text == label->wordText) {
            label->SetWord(label->wordId, label->wordArgs);
        }
        return false;
    });
}

}  // namespace crumple
