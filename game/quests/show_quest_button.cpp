/*
 * Ties the quest button's colour to the manager's quest updates. Awake subscribes and keeps the
 * listener's number, which OnDestroy uses to unsubscribe; each OnEnable asks the manager to update
 * its quest graphics.
 */
#include "game/quests/show_quest_button.h"

#include "game/progression/game_data.h"
#include "game/quests/quest_manager.h"
#include "platform/engine/component_class.h"
#include "platform/tween.h"

namespace crumple {

void ShowQuestButton::Awake() {
    // Taken before any tween can change the colour, since both branches of SetActive return to it.
    if (btnImage) restColor_ = btnImage->color;
    if (!GameData::IsPreTutorialCompleted()) gameObject().SetActive(false);
    if (!QuestManager::Instance) return;
    Ref<ShowQuestButton> self(this);
    listener_ = QuestManager::Instance->events.OnQuestUpdate.Add([self](bool waiting) {
        if (self) self->SetActive(waiting);
    });
}

void ShowQuestButton::OnDestroy() {
    if (QuestManager::Instance) QuestManager::Instance->events.OnQuestUpdate.Remove(listener_);
}

void ShowQuestButton::OnEnable() {
    if (QuestManager::Instance) QuestManager::Instance->UpdateQuestsGraphics();
}

void ShowQuestButton::SetActive(bool hasUncollQuests) {
    if (!btnImage) return;
    // The pulse loops without end, so it must be killed before another colour tween starts.
    // Resetting the colour then makes the new pulse swing from the resting colour, not from a
    // shade caught midway.
    Tweens::Kill(*btnImage);
    if (hasUncollQuests) {
        btnImage->color = restColor_;
        Tweens::ColorTo(*btnImage, kWaiting, 1).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    } else {
        Tweens::ColorTo(*btnImage, restColor_, 1).SetUpdate(true);
    }
}

void ShowQuestButton::ShowQuestsWindow() {
    QuestManager::ShowQuestWindow();
}

void ShowQuestButton::Describe(ComponentClass<ShowQuestButton>& c) {
    c.Field("btnImage", &ShowQuestButton::btnImage).Operation("ShowQuestsWindow", &ShowQuestButton::ShowQuestsWindow);
}

}  // namespace crumple
