#pragma once
// A fresh folder under the system temp folder, removed when the test ends.
#include <filesystem>
#include <string>

namespace crumple::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Opens a fresh PrefsStore in a temp folder for the test's lifetime.
class ScopedPrefs {
public:
    ScopedPrefs();
    ~ScopedPrefs();
    const TempDir& dir() const { return dir_; }
    std::string storePath() const { return dir_.file("prefs.db"); }
    // Closes and reopens the same file, as a process restart would.
    void Reopen();

private:
    TempDir dir_;
};

}  // namespace crumple::test
