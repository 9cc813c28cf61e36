#pragma once
// crumple --check-data [DIR]: builds every scene, layout and template of a content folder the
// way the game would, without a window or the player's data, and prints every issue with its
// file, object, component and field.
#include <ostream>
#include <string>

namespace crumple {

// 0 when the folder has no issue, 1 otherwise (each issue is a line on `out`).
int CheckData(const std::string& contentDir, std::ostream& out);

}  // namespace crumple
