/*
 * Reads, writes and sets aside files inside one data folder. SetFolder must come first, because
 * each operation builds its path through PathOf, which refuses to work without a folder or with a
 * name that SafeName rejects. Failures are returned rather than thrown for these cases, with a
 * text in the optional error argument where there is one.
 */
#include "platform/local_files.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace crumple {
namespace {

namespace fs = std::filesystem;

std::string& Folder() {
    static std::string folder;
    return folder;
}

bool SafeName(const std::string& name) {
    // Names stay relative and inside the folder: "saves/slot1.json" passes, while "/etc/x" and
    // "../x" do not. Any ".." is refused, even within a word such as "a..b".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    return true;
}

std::optional<fs::path> PathOf(const std::string& name, std::string* error) {
    if (Folder().empty()) {
        if (error) *error = "no data folder";
        return std::nullopt;
    }
    if (!SafeName(name)) {
        if (error) *error = "\"" + name + "\" is not a file name of the data folder";
        return std::nullopt;
    }
    return fs::path(Folder()) / name;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Only digits and letters, so a name carrying this stamp still passes SafeName and can be
    // given to Read.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

void LocalFiles::SetFolder(const std::string& folder) { Folder() = folder; }
bool LocalFiles::HasFolder() { return !Folder().empty(); }

std::optional<std::string> LocalFiles::Read(const std::string& name, std::string* error) {
    auto path = PathOf(name, error);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        if (error) *error = path->string() + ": not there";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        if (error) *error = path->string() + ": cannot be read";
        return std::nullopt;
    }
    // An empty file gives an empty string, which callers can tell from the nullopt of a failure.
    return bytes.str();
}

bool LocalFiles::Write(const std::string& name, const std::string& bytes, std::string* error) {
    auto path = PathOf(name, error);
    if (!path) return false;
    std::error_code ec;
    // The result is not checked here; if the folder could not be made, opening the temporary file
    // fails below.
    fs::create_directories(path->parent_path(), ec);
    fs::path temp = path->string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the test so that errors in buffered data show up while the old file is
        // still untouched. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out) {
            if (error) *error = temp.string() + ": cannot be written";
            return false;
        }
    }
    // The temporary file lies beside the target, so the rename replaces the old content in one
    // step and a reader does not meet a half-written file.
    fs::rename(temp, *path, ec);
    if (ec) {
        // The message is taken first because the remove below overwrites ec.
        if (error) *error = path->string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string LocalFiles::SetAside(const std::string& name) {
    auto path = PathOf(name, nullptr);
    if (!path) return "";
    std::string aside = name + ".corrupt-" + UtcStamp();
    std::error_code ec;
    fs::rename(*path, fs::path(Folder()) / aside, ec);
    // Returns the new name relative to the folder, or an empty string if nothing was moved.
    return ec ? "" : aside;
}

}  // namespace crumple
