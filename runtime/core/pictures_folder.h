#pragma once
// Where the user keeps pictures, by the desktop's conventions (XDG user directories).
#include <optional>
#include <string>

namespace crumple {

// The XDG_PICTURES_DIR line of a user-dirs file's text, with "$HOME" put in: the folder, or
// nothing when the file has no usable line (a relative path, or the home folder itself,
// which marks the folder as switched off).
std::optional<std::string> PicturesDirFromUserDirs(const std::string& text, const std::string& home);

}  // namespace crumple
