#pragma once
// Handing the game's pictures on, on a desktop: saved under the user's pictures folder with a
// name that is never taken twice, the path put on the clipboard, the folder opened in the
// desktop's file manager.
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace crumple {

class Share {
public:
    // "$XDG_PICTURES_DIR/crumple"; else the pictures folder the user-dirs file names
    // ($XDG_CONFIG_HOME/user-dirs.dirs, by default ~/.config/user-dirs.dirs) + "/crumple";
    // else "photos" in the game's data folder.
    static std::string PicturesFolder();
    // Writes the picture as a PNG in the folder (made when missing) under a new name,
    // "crumple-<date>-<time>.png", then "-2", "-3", ... when that is taken: a file already
    // there is never replaced. The path; empty, with the reason in `error`, when it failed.
    static std::string SavePicture(const Texture& picture, const std::string& folder, std::string* error = nullptr);

    // The system clipboard (kept in the game alone while there is no window).
    static void CopyToClipboard(const std::string& text);
    static std::string ClipboardText();

    // Opens the folder in the desktop's file manager. Headless runs open nothing: they log
    // the folder and keep it in foldersOpened().
    static void OpenFolder(const std::string& folder);
    static const std::vector<std::string>& foldersOpened();
};

}  // namespace crumple
