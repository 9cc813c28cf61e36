/*
 * Finds the folder the game reads its content from, using the marker file as the test for a usable
 * one. Resolve is the way in: a folder given by hand is checked and used or refused, with no
 * fallback, while an empty one leads to a search from the running executable. Failure to find
 * content ends in a ContentFolderError.
 */
#include "app/boot/content_folder.h"

#include "build_info.h"

namespace crumple::ContentFolder {
namespace {

namespace fs = std::filesystem;

// Whether the marker is there at all: one that is there but unreadable is for the reader of
// that file to name.
bool HoldsContent(const fs::path& folder) {
    // The error_code overload does not throw; a path that cannot be queried counts as holding no
    // content.
    std::error_code ec;
    return fs::exists(folder / kMarker, ec);
}

}  // namespace

std::optional<fs::path> Find(const fs::path& executable) {
    if (!executable.empty()) {
        // Two steps up from the file: /usr/bin/crumple leads to /usr/share/crumple.
        fs::path installed = executable.parent_path().parent_path() / "share" / "crumple";
        if (HoldsContent(installed)) return installed;
    }
    fs::path buildTree = CRUMPLE_SOURCE_DATA_DIR;
    if (HoldsContent(buildTree)) return buildTree;
    return std::nullopt;
}

fs::path RunningExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An empty path makes Find skip the installed layout and try only the build tree.
    return ec ? fs::path() : self;
}

void Check(const fs::path& folder, const std::string& givenAs) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw ContentFolderError(givenAs + " " + folder.string() + ": not a folder");
    if (!HoldsContent(folder)) {
        throw ContentFolderError(givenAs + " " + folder.string() + ": no game content there (no " + kMarker + ")");
    }
}

std::string Resolve(const std::string& given) {
    if (!given.empty()) {
        Check(given, "--content-dir");
        return given;
    }
    fs::path executable = RunningExecutable();
    if (auto found = Find(executable)) return found->string();
    throw ContentFolderError("no game content found next to " + executable.string() + " (in " +
                             (executable.parent_path().parent_path() / "share" / "crumple").string() +
                             ") nor in the source tree; give its folder with --content-dir DIR");
}

}  // namespace crumple::ContentFolder
