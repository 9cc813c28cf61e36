// Saving photos: which folder the desktop's settings name, and names that never replace a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/share.h"
#include "runtime/core/device_settings.h"
#include "runtime/core/pictures_folder.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

struct UserDirsCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* text;
    const char* expected;  // nullptr: none
};

class PicturesDirFromUserDirsTest : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(PicturesDirFromUserDirsTest, ReadsTheLineAsTheDesktopDoes) {
    // The home folder is passed in, so the result does not depend on who runs the test.
    auto dir = PicturesDirFromUserDirs(GetParam().text, "/home/ann");
    if (GetParam().expected) {
        ASSERT_TRUE(dir.has_value());
        EXPECT_EQ(*dir, GetParam().expected);
    } else {
        // The streamed part is evaluated only when the check fails, and then dir holds a value, so
        // reading it is valid.
        EXPECT_FALSE(dir.has_value()) << *dir;
    }
}

// A final slash is dropped, so "/data/photos/" gives "/data/photos". "$HOME/" alone names the home
// folder itself, which is how a user directory is switched off, and so gives no folder.
INSTANTIATE_TEST_SUITE_P(
    Lines, PicturesDirFromUserDirsTest,
    ::testing::Values(
        UserDirsCase{"home", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
                     "/home/ann/Pictures"},
        UserDirsCase{"absolute", "XDG_PICTURES_DIR=\"/data/photos/\"", "/data/photos"},
        UserDirsCase{"translated", "XDG_PICTURES_DIR=\"$HOME/Изображения\"", "/home/ann/Изображения"},
        UserDirsCase{"switchedOff", "XDG_PICTURES_DIR=\"$HOME/\"", nullptr},
        UserDirsCase{"relative", "XDG_PICTURES_DIR=\"Pictures\"", nullptr},
        UserDirsCase{"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures", nullptr},
        UserDirsCase{"commented", "# XDG_PICTURES_DIR=\"$HOME/Pictures\"", nullptr},
        UserDirsCase{"lastLineWins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"", "/b"},
        UserDirsCase{"empty", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharePicturesFolder, TheEnvironmentComesFirstThenTheUserDirsFile) {
    test::TempDir dir;
    std::string config = dir.file("config");
    std::filesystem::create_directories(config);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // PicturesFolder looks for it.
    std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << dir.file("pics") << "\"\n";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // A value from the surrounding session would win over the file and hide what the first check
    // is about.
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(Share::PicturesFolder(), dir.file("pics") + "/crumple");
    // The file still names "pics", so this shows the environment winning over it and not merely
    // filling a gap.
    setenv("XDG_PICTURES_DIR", dir.file("env").c_str(), 1);
    EXPECT_EQ(Share::PicturesFolder(), dir.file("env") + "/crumple");
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
}

TEST(ShareSavePicture, EachSaveTakesANewNameAndAFileAlreadyThereIsLeftAlone) {
    test::TempDir dir;
    std::string folder = dir.file("photos/crumple");  // made on the way
    Texture picture(4, 2);
    picture.Fill({0.2f, 0.4f, 0.6f, 1});
    std::set<std::string> paths;
    // Three saves follow each other quickly, so a name made only from the time in whole seconds
    // would repeat.
    for (int i = 0; i < 3; ++i) {
        std::string error;
        std::string path = Share::SavePicture(picture, folder, &error);
        ASSERT_FALSE(path.empty()) << error;
        EXPECT_TRUE(path.ends_with(".png"));
        // insert gives false in its second part when the path is already in the set.
        EXPECT_TRUE(paths.insert(path).second) << "a name came twice: " << path;
    }
    // Someone else's file under the next names the game would take stays as it was.
    for (const auto& path : paths) std::ofstream(path, std::ios::trunc) << "mine";
    // The files from the loop now hold "mine", so an overwrite would show in their text. Passing
    // nullptr shows that a caller may do without the error message.
    std::string path = Share::SavePicture(picture, folder, nullptr);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(paths.count(path), 0u);
    for (const auto& p : paths) {
        std::ifstream in(p);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "mine") << p;
    }
}

TEST(ShareSavePicture, AFolderThatCannotBeMadeIsTheError) {
    test::TempDir dir;
    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the user running the test has.
    std::ofstream(dir.file("file")) << "x";
    std::string error;
    // An empty path is the sign of failure; the reason comes only through the error string.
    EXPECT_EQ(Share::SavePicture(Texture(2, 2), dir.file("file") + "/photos", &error), "");
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

TEST(ShareHeadless, TheClipboardIsKeptInTheGameAndTheFolderOpenedIsRecordedWhole) {
    // The device settings are shared by the whole process, so the old value is kept and put back
    // for later tests.
    bool wasHeadless = TheDevice().headless;
    TheDevice().headless = true;
    Share::CopyToClipboard("/tmp/a b/photo.png");
    EXPECT_EQ(Share::ClipboardText(), "/tmp/a b/photo.png");
    // Holds a leading dash, spaces, a semicolon and a tilde, characters that a shell or a
    // command's option parser would treat specially. The path must come through as one piece, with
    // only the current folder put before it.
    Share::OpenFolder("photos/-x; rm -rf ~");
    ASSERT_FALSE(Share::foldersOpened().empty());
    const std::string& opened = Share::foldersOpened().back();
    EXPECT_TRUE(opened.starts_with("/")) << "an absolute path is never read as an option: " << opened;
    EXPECT_TRUE(opened.ends_with("/photos/-x; rm -rf ~")) << opened;
    TheDevice().headless = wasHeadless;
}

}  // namespace
}  // namespace crumple
