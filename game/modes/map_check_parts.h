#pragma once
// What the checks of a built map share: an object's path for the message, and the components
// of one class anywhere under the map's roots (inactive ones included).
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple::map_checks {

inline std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (Transform* up = go.transform().parent(); up; up = up->parent()) path = up->gameObject().name + "/" + path;
    return path;
}

template <typename T>
std::vector<T*> AllUnder(const std::vector<GameObject*>& roots) {
    std::vector<T*> found;
    for (GameObject* root : roots) {
        for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
    }
    return found;
}

}  // namespace crumple::map_checks
