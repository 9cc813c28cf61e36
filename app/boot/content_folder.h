#pragma once
// Where the game's content (the data/ folder: cars.json, sounds/, localization/, ...) is:
// next to the executable in the installed layout (<prefix>/bin/crumple and
// <prefix>/share/crumple/), else the source tree the executable was built from.
#include <filesystem>
#include <optional>
#include <string>
#include <stdexcept>

namespace crumple {

class ContentFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ContentFolder {

// A file every content folder has.
inline constexpr const char* kMarker = "cars.json";

// The installed folder next to `executable` if it holds content, else the build tree's.
std::optional<std::filesystem::path> Find(const std::filesystem::path& executable);
// The path of the running executable (empty when the system does not say).
std::filesystem::path RunningExecutable();
// Checks a folder given by hand: throws ContentFolderError saying what is missing.
void Check(const std::filesystem::path& folder, const std::string& givenAs);
// The folder to play from: `given` (--content-dir) once checked, else the one Find gives for
// the running executable. Throws ContentFolderError when there is none.
std::string Resolve(const std::string& given);

}  // namespace ContentFolder
}  // namespace crumple
