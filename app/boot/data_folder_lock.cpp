/*
 * Holds an exclusive lock on a file in the data folder for as long as the object lives. The
 * constructor opens the file, tries the lock without waiting, and writes this process's id into
 * it; on conflict it reads the id found there for the message instead. The lock belongs to the
 * open descriptor, so fd_ must stay open throughout.
 */
#include "app/boot/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace crumple {
namespace {

// The process id the holder wrote, or "" when the file has none yet.
std::string HolderOf(int fd) {
    // One byte is left for the terminator; "1234\n" is trimmed to "1234" below.
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string_view id(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
    return std::string(id);
}

void WriteHolder(int fd) {
    std::string id = std::to_string(::getpid()) + "\n";
    // Emptied first because a shorter id would leave a tail: "99\n" written over "12345\n" would
    // read "99\n45\n".
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& dataDir) {
    std::string file = (std::filesystem::path(dataDir) / kFileName).string();
    // Opened without truncation, so a failed attempt leaves the holder's id readable. O_CLOEXEC
    // keeps the lock from passing to a program started later, and O_NOFOLLOW refuses a symbolic
    // link in the file's place.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        throw DataFolderError("the data folder " + dataDir + " is not writable (cannot create " + kFileName + ": " +
                              std::strerror(errno) + ")");
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since reading the holder and closing the file can overwrite errno.
        int error = errno;
        std::string holder = HolderOf(fd_);
        ::close(fd_);
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        fd_ = -1;
        if (error != EWOULDBLOCK) {
            throw DataFolderError("cannot lock the data folder " + dataDir + ": " + std::strerror(error));
        }
        throw DataFolderError("the data folder " + dataDir + " is in use by another game (" +
                             (holder.empty() ? std::string("process unknown") : "process " + holder) +
                             "); one game at a time can use a data folder");
    }
    WriteHolder(fd_);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace crumple
