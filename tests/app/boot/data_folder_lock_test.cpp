// One game per data folder.
#include "app/boot/data_folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

// Both holders live in this one process, so the process number the refusal must give is the test's
// own.
TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFirstOnesProcess) {
    TempDir dir;
    // Held by pointer so that it can be let go halfway through the test, ahead of the end of its
    // scope.
    auto first = std::make_unique<DataFolderLock>(dir.path().string());
    try {
        DataFolderLock second(dir.path().string());
        ADD_FAILURE() << "two holders of one folder";
    } catch (const DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find("the data folder " + dir.path().string() + " is in use by another game (process " +
                                             std::to_string(::getpid()) + ")"),
                  std::string::npos)
            << e.what();
    }
    first.reset();
    // The same folder must be free again as soon as the first lock is destroyed.
    EXPECT_NO_THROW(DataFolderLock again(dir.path().string())) << "let go when its holder ends";
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockSaysSo) {
    TempDir dir;
    // A folder under the lock file's name cannot be opened as a file for writing, whatever rights
    // the user running the tests has.
    std::filesystem::create_directory(dir.path() / DataFolderLock::kFileName);
    try {
        DataFolderLock lock(dir.path().string());
        ADD_FAILURE() << "locked";
    } catch (const DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find("the data folder " + dir.path().string() + " is not writable"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace crumple::test
