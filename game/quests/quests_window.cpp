#include "game/quests/quests_window.h"

#include "game/quests/quest_manager.h"
#include "platform/engine/component_class.h"

namespace crumple {

void QuestsWindow::Start() {
    // Hidden until asked for; the manager may open it at once, on a run's first garage visit.
    gameObject().SetActive(false);
    if (clickBlocker) clickBlocker->SetActive(false);
    if (QuestManager* manager = QuestManager::Instance) {
        manager->AttachWindow(&gameObject(), content.get(), clickBlocker.get(), refreshButton.get());
    }
}

void QuestsWindow::Close() {
    QuestManager::CloseQuestWindow();
    // Without a manager the window still closes.
    gameObject().SetActive(false);
    if (clickBlocker) clickBlocker->SetActive(false);
}

void QuestsWindow::RefreshQuests() {
    if (QuestManager::Instance) QuestManager::Instance->RefreshQuests();
}

void QuestsWindow::Describe(ComponentClass<QuestsWindow>& c) {
    c.Field("content", &QuestsWindow::content)
        .Field("clickBlocker", &QuestsWindow::clickBlocker)
        .Field("refreshButton", &QuestsWindow::refreshButton)
        .Operation("Close", &QuestsWindow::Close)
        .Operation("RefreshQuests", &QuestsWindow::RefreshQuests);
}

}  // namespace crumple
