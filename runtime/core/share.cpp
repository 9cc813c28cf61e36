/*
 * Saves pictures as PNG files, and handles the clipboard and opening folders. The picture folder
 * comes from the environment or the desktop's user-dirs file, with a fallback beside the
 * preferences. Without a window the clipboard is served from memory, and in headless runs opened
 * folders are recorded instead of shown.
 */
#include "platform/share.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/prefs.h"
#include "runtime/core/device_settings.h"
#include "runtime/core/pictures_folder.h"
#include "runtime/core/spawn.h"

namespace crumple {
namespace fs = std::filesystem;
namespace {

struct ShareState {
    std::string clipboard;  // without a window
    std::vector<std::string> foldersOpened;
};

ShareState& State() {
    static ShareState state;
    return state;
}

// An unset variable reads as an empty string, so callers treat the two alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ReadSmallFile(const fs::path& path) {
    std::ifstream in(path);
    std::string text(64 * 1024, '\0');  // a user-dirs file is a few lines
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cut to what was really read: a missing file gives an empty text, and anything past 64 KiB is
    // ignored.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// An absolute path in the environment wins over the file. A relative XDG_CONFIG_HOME is ignored in
// favour of .config under the home folder. An empty result means no folder is known.
std::string UserPicturesDir() {
    std::string fromEnv = Env("XDG_PICTURES_DIR");
    if (fromEnv.starts_with("/")) return fromEnv;
    std::string home = Env("HOME");
    std::string config = Env("XDG_CONFIG_HOME");
    if (!config.starts_with("/")) config = home.empty() ? "" : home + "/.config";
    if (config.empty()) return "";
    return PicturesDirFromUserDirs(ReadSmallFile(fs::path(config) / "user-dirs.dirs"), home).value_or("");
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// One write may take only part of the data, so the loop goes on from where it stopped and repeats
// calls broken off by a signal. The fsync makes a full disk or I/O error show up here rather than
// after success was reported.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return fsync(fd) == 0;
}

bool HasWindow() { return !TheDevice().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Share::PicturesFolder() {
    std::string pictures = UserPicturesDir();
    if (!pictures.empty()) return (fs::path(pictures) / "crumple").string();
    // Without a known pictures folder, photos go next to the preferences file, or under the
    // working directory if no store is open.
    fs::path data = PrefsStore::IsOpen() ? fs::path(PrefsStore::Path()).parent_path() : fs::current_path();
    return (data / "photos").string();
}

// Returns the path written, or an empty string with the reason in error, which may be null and is
// left untouched on success.
std::string Share::SavePicture(const Texture& picture, const std::string& folder, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::string();
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot make the folder " + folder + ": " + ec.message());
    std::vector<std::uint8_t> png = picture.PngBytes();
    if (png.empty()) return fail("the picture could not be encoded");
    const std::string stem = "crumple-" + TimeStamp();
    // Names carry whole seconds, so a second picture within the same second finds its name taken
    // and gets "-2"; the numbers run up to 999.
    for (int n = 1; n < 1000; ++n) {
        std::string path = (fs::path(folder) / (stem + (n > 1 ? "-" + std::to_string(n) : "") + ".png")).string();
        // Made new or not at all: a file (or a link) already under the name is left alone.
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fail("cannot write " + path + ": " + std::strerror(errno));
        bool written = WriteAll(fd, png);
        // Saved at once, since close and unlink can overwrite errno.
        int writeErrno = errno;
        if (close(fd) != 0) written = false;
        if (!written) {
            // Removes the partial file, so a failed save leaves no broken picture behind.
            unlink(path.c_str());
            return fail("cannot write " + path + ": " + std::strerror(writeErrno));
        }
        return path;
    }
    return fail("every name for " + stem + " in " + folder + " is taken");
}

void Share::CopyToClipboard(const std::string& text) {
    // Kept in memory in every case, so ClipboardText can return it when there is no window.
    State().clipboard = text;
    if (HasWindow() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("clipboard: ") + SDL_GetError());
    }
}

std::string Share::ClipboardText() {
    if (!HasWindow()) return State().clipboard;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL allocated the buffer, so it goes back through SDL_free once copied.
    SDL_free(text);
    return copy;
}

void Share::OpenFolder(const std::string& folder) {
    std::string path = fs::absolute(folder).string();  // never read as an option of the opener
    if (TheDevice().headless) {
        Log::Info("OpenFolder (headless, not opened): " + path);
        State().foldersOpened.push_back(path);
        return;
    }
    if (!SpawnDetached("xdg-open", path)) Log::Warning("OpenFolder: cannot start xdg-open for " + path);
}

const std::vector<std::string>& Share::foldersOpened() { return State().foldersOpened; }

}  // namespace crumple
