#pragma once
// Registers every scene of the game with its build index ("Loading" is 0) and builder.
#include <string>
#include <vector>

namespace crumple {

struct SceneCatalog {
    static const std::vector<std::string>& Names();  // in build-index order
    static void RegisterAll();
};

}  // namespace crumple
