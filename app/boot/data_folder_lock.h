#pragma once
// One game per data folder: an advisory lock on "<data-dir>/crumple.lock", held for the whole
// run and let go by the system when the process ends, however it ends. The file names the
// process that holds it, so a second game can say who has the folder.
#include <stdexcept>
#include <string>

namespace crumple {

// The folder is held by another process, or cannot be written; the message says which.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr const char* kFileName = "crumple.lock";

    // Takes the lock or throws DataFolderError, leaving the folder's other files untouched.
    explicit DataFolderLock(const std::string& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace crumple
