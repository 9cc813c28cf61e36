#pragma once
// Reading a whole file with a size limit: a file that grows without end (a link to /dev/zero)
// or a folder where a file should be gives an error naming the file, never an endless read.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace crumple {

class FileReadError : public std::runtime_error {
public:
    FileReadError(const std::string& file, std::string reason)
        : std::runtime_error(file + ": " + reason), reason_(std::move(reason)) {}
    // What is wrong, without the file's name.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// The file's bytes. Throws FileReadError: "FILE: is a folder, not a file", "FILE: cannot be
// read (REASON)", or "FILE: larger than the limit of N MiB for this kind of file".
std::string ReadFileUpTo(const std::string& file, std::size_t limit);

// The limit as people read it: "16 MiB", "512 KiB", "100 bytes".
std::string SizeText(std::size_t bytes);

}  // namespace crumple
