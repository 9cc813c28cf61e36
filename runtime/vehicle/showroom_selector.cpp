/*
 * Shows one car at a time out of those found under a root object. Awake gathers the list once and
 * switches off canControl on each car, and a change of selection goes through Select, which
 * activates the chosen car, deactivates the others and then calls onSelected. Cars added under the
 * root later are not picked up.
 */
#include "platform/engine/game_object.h"
#include "platform/vehicle/showroom.h"
#include "platform/vehicle/vehicle_controller.h"

namespace crumple {

VehicleController* ShowroomSelector::selectedController() const {
    return selected_ >= 0 ? cars_[static_cast<std::size_t>(selected_)] : nullptr;
}

GameObject* ShowroomSelector::selectedCar() const {
    VehicleController* c = selectedController();
    return c ? &c->gameObject() : nullptr;
}

void ShowroomSelector::Awake() {
    GameObject* root = spawnPoint ? spawnPoint.get() : &gameObject();
    cars_ = root->GetComponentsInChildren<VehicleController>(true);
    for (VehicleController* c : cars_) c->canControl = false;
    if (!cars_.empty()) Select(0);
}

bool ShowroomSelector::Select(int index) {
    if (index < 0 || index >= static_cast<int>(cars_.size())) return false;
    selected_ = index;
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        cars_[i]->gameObject().SetActive(static_cast<int>(i) == index);
    }
    if (onSelected) onSelected(*cars_[static_cast<std::size_t>(index)]);
    return true;
}

bool ShowroomSelector::SelectByName(std::string_view name) {
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        if (cars_[i]->gameObject().name != name) continue;
        // The car already selected is only made active again. Select is bypassed, so onSelected
        // does not run a second time.
        if (static_cast<int>(i) == selected_) {
            cars_[i]->gameObject().SetActive(true);
            return true;
        }
        return Select(static_cast<int>(i));
    }
    return false;
}

void ShowroomSelector::Next() {
    if (cars_.empty()) return;
    Select((selected_ + 1) % static_cast<int>(cars_.size()));
}

void ShowroomSelector::Previous() {
    if (cars_.empty()) return;
    int n = static_cast<int>(cars_.size());
    // Adding n keeps the left side from going negative: from car 0 of 4, (0 - 1 + 4) % 4 gives 3.
    Select((selected_ - 1 + n) % n);
}

}  // namespace crumple
