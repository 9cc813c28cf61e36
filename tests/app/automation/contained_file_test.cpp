// Screenshot files stay below their folder whatever links a data folder holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/automation/contained_file.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

const std::vector<std::uint8_t> kPicture = {'P', 'N', 'G'};

class ContainedFileTest : public ::testing::Test {
protected:
    ContainedFileTest() {
        fs::create_directories(outside);
        Put(outside / "precious.txt", "somebody's work");
    }
    TempDir dir;
    fs::path root = dir.path() / "screenshots";
    fs::path outside = dir.path() / "elsewhere";
};

TEST_F(ContainedFileTest, WritesBelowTheRootMakingTheFoldersOnTheWay) {
    EXPECT_EQ(WriteContainedFile(root, "runs/a/shot.png", kPicture), std::nullopt);
    EXPECT_EQ(Contents(root / "runs/a/shot.png"), "PNG");
    // A second shot under the same name replaces the first.
    EXPECT_EQ(WriteContainedFile(root, "runs/a/shot.png", {'2'}), std::nullopt);
    EXPECT_EQ(Contents(root / "runs/a/shot.png"), "2");
}

TEST_F(ContainedFileTest, LinksOnTheWayAreRefusedAndNothingOutsideChanges) {
    fs::create_directories(root);
    fs::create_directory_symlink(outside, root / "away");
    fs::create_symlink(outside / "precious.txt", root / "shot.png");
    fs::create_symlink(outside / "new.png", root / "dangling.png");
    fs::create_hard_link(outside / "precious.txt", root / "hard.png");
    struct Case {
        fs::path name;
        const char* refusal;  // empty: written, as a new file in place of the old entry
    };
    const Case cases[] = {
        {"away/shot.png", "is a link or not a folder"},
        {"away/deeper/shot.png", "is a link or not a folder"},
        {"shot.png", ""},      // the link is replaced, its target is left alone
        {"dangling.png", ""},  // no file is made at the link's target
        {"hard.png", ""},      // the other name of the file keeps its content
    };
    for (const Case& c : cases) {
        auto refused = WriteContainedFile(root, c.name, kPicture);
        if (*c.refusal) {
            ASSERT_TRUE(refused.has_value()) << c.name;
            EXPECT_NE(refused->find(c.refusal), std::string::npos) << *refused;
        } else {
            EXPECT_EQ(refused, std::nullopt) << c.name;
            EXPECT_FALSE(fs::is_symlink(root / c.name)) << c.name;
            EXPECT_EQ(Contents(root / c.name), "PNG") << c.name;
        }
    }
    EXPECT_EQ(Contents(outside / "precious.txt"), "somebody's work");
    EXPECT_FALSE(fs::exists(outside / "new.png"));
    EXPECT_FALSE(fs::exists(outside / "shot.png"));
    EXPECT_FALSE(fs::exists(outside / "deeper"));
}

TEST_F(ContainedFileTest, TheRootItselfMustNotBeALink) {
    fs::create_directory_symlink(outside, root);
    auto refused = WriteContainedFile(root, "shot.png", kPicture);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find(root.string() + ": is a link or not a folder"), std::string::npos) << *refused;
    EXPECT_FALSE(fs::exists(outside / "shot.png"));
}

}  // namespace
}  // namespace crumple::test
