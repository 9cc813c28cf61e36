#pragma once
// Writing a file that must stay inside a folder, whatever links the folder holds: a script
// is a file someone hands the game, and its screenshots go below <data-dir>/screenshots only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace crumple {

// Writes `bytes` as `relative` (no "..", not absolute) below `root`, creating the folders on
// the way. No symbolic link is followed, the root's own included, and an existing file is
// replaced by a new one, never written through (so a hard link to a file elsewhere is left
// alone). Returns what is wrong when it refuses or fails, nothing when the file is written.
std::optional<std::string> WriteContainedFile(const std::filesystem::path& root, const std::filesystem::path& relative,
                                              const std::vector<std::uint8_t>& bytes);

}  // namespace crumple
