#pragma once
// The run-long quest manager (with its motion tracker) beside the derby's small arena and a
// flat yard, a chosen quest made current in slot 0, and the game's own cars to play with.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/content/car_catalog.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quests_realtime.h"
#include "platform/prefs.h"
#include "tests/game/modes/derby_fixture.h"

namespace crumple::test {

class QuestTest : public DerbyTest {
protected:
    QuestTest() { StartManager(); }

    // As at start-up: the manager on its persistent object, tracker included.
    void StartManager() {
        GameObject* go = GameObject::Create("QuestManager");
        go->AddComponent<QuestsRealtime>();
        manager = go->AddComponent<QuestManager>();
    }

    // The first drawable record of the kind.
    static QuestData RecordOf(QuestTypes type) {
        std::vector<QuestData> all = QuestData::LoadAll();
        for (std::size_t p = 1; p + 1 < all.size(); ++p) {
            if (all[p].questType == type) return all[p];
        }
        throw std::runtime_error("no quest of kind " + std::string(QuestTypeName(type)));
    }
    // Makes these quests the current set, each from nothing, and rebuilds the live quests.
    void MakeCurrent(std::vector<int> ids) {
        for (int id : ids) Quest::ResetStoredState(id, QuestData::LoadAll()[static_cast<std::size_t>(id)].questType);
        QuestManager::setQuests(ids);
        manager->LoadQuests();
    }
    // The kind's quest in slot 0, with two quests of kinds no test event here reaches.
    int MakeCurrent(QuestTypes type) {
        int id = RecordOf(type).id;
        std::vector<int> others;
        for (QuestTypes other : {QuestTypes::ChangeDisks, QuestTypes::KillDerbyLeader, QuestTypes::CollectCoin}) {
            if (other != type && others.size() < 2) others.push_back(RecordOf(other).id);
        }
        MakeCurrent({id, others[0], others[1]});
        return id;
    }
    Quest* Live(int id) const {
        for (const auto& quest : manager->LiveQuests()) {
            if (quest->QuestDataId() == id) return quest.get();
        }
        return nullptr;
    }
    std::vector<int> LiveIds() const {
        std::vector<int> ids;
        for (const auto& quest : manager->LiveQuests()) ids.push_back(quest->QuestDataId());
        return ids;
    }

    // A car of the catalogue as the player's, in the yard.
    GameObject* PlayerCar(Vector3 at = {0, 0.5f, 0}) {
        GameObject* car = Car(CarCatalog::All().front().name, at);
        car->tag = "Player";
        VehicleRegistry::SetActivePlayerVehicle(car->GetComponent<VehicleController>());
        return car;
    }

    QuestManager* manager = nullptr;
};

}  // namespace crumple::test
