/*
 * Registers the quest components with the engine's component registry, each under a string equal
 * to its class name. The compiler cannot check the string against the type, so a misspelt one
 * still builds; change both together.
 */
#include "game/quests/new_quests_timer.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_ui.h"
#include "game/quests/quests_realtime.h"
#include "game/quests/quests_window.h"
#include "game/quests/show_quest_button.h"
#include "game/scenes/game_scenes.h"
#include "platform/engine/component_class.h"

namespace crumple {

void GameScenes::RegisterQuestClasses() {
    Components::Register<QuestManager>("QuestManager");
    Components::Register<QuestsRealtime>("QuestsRealtime");
    Components::Register<QuestUI>("QuestUI");
    Components::Register<NewQuestsTimer>("NewQuestsTimer");
    Components::Register<ShowQuestButton>("ShowQuestButton");
    Components::Register<QuestsWindow>("QuestsWindow");
}

}  // namespace crumple
