#pragma once
// Files the game keeps on this computer only, in its data folder (never in the saved record
// or its cloud copy): the trials' ghost runs. Names are relative to the folder, made of
// letters, digits, '_', '-', '.' and '/', never leaving it. Without a folder (tests that set
// none) nothing is read and nothing is written.
#include <optional>
#include <string>

namespace crumple {

class LocalFiles {
public:
    // The data folder; empty: none.
    static void SetFolder(const std::string& folder);
    static bool HasFolder();
    // The file's bytes; nullopt when it is missing or cannot be read (`error` says which).
    static std::optional<std::string> Read(const std::string& name, std::string* error = nullptr);
    // Replaces the file whole (a temporary file renamed over it), making its folders first.
    static bool Write(const std::string& name, const std::string& bytes, std::string* error = nullptr);
    // Moves a file that cannot be used out of the way as "<name>.corrupt-<UTC time>", so the
    // next write does not lose it. Returns the new name, or empty when it could not.
    static std::string SetAside(const std::string& name);
};

}  // namespace crumple
