/*
 * Scans the text of a user-dirs file line by line for the pictures entry, expands a leading $HOME
 * and returns the last usable folder. Lines that are malformed are skipped, while a relative path
 * or the home folder cancels an earlier find.
 */
#include "runtime/core/pictures_folder.h"

#include <sstream>

namespace crumple {

std::optional<std::string> PicturesDirFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    std::string line;
    std::optional<std::string> found;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line)) {
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        // The value is one quoted path: "$HOME/Pictures" or "/absolute/path".
        if (value.size() < 2 || value.front() != '"') continue;
        std::size_t close = value.find('"', 1);
        if (close == std::string::npos) continue;
        value = value.substr(1, close - 1);
        if (value.starts_with("$HOME")) {
            if (home.empty()) continue;
            // With home "/home/me", "$HOME/Pictures" becomes "/home/me/Pictures".
            value = home + value.substr(5);
        }
        while (value.size() > 1 && value.back() == '/') value.pop_back();
        // Both sides lose trailing slashes before the comparison, so "$HOME/" still counts as the
        // home folder; a lone "/" is kept.
        std::string homeTrimmed = home;
        while (homeTrimmed.size() > 1 && homeTrimmed.back() == '/') homeTrimmed.pop_back();
        if (!value.starts_with("/") || value == homeTrimmed) {
            found.reset();  // the last line counts, as the desktop reads it
            continue;
        }
        found = value;
    }
    return found;
}

}  // namespace crumple
