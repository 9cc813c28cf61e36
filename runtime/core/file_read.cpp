/*
 * Reads a whole file into memory under a caller-given size limit, turning each failure it detects
 * into a FileReadError that names the file.
 */
#include "runtime/core/file_read.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace crumple {

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = 1024 * 1024;
    // A unit is used only when it divides evenly, so no rounding hides the real limit: 1572864
    // gives "1536 KiB", 1536 gives "1536 bytes".
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string ReadFileUpTo(const std::string& file, std::size_t limit) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw FileReadError(file, "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileReadError(file, std::string("cannot be read (") + std::strerror(errno) + ")");
    // Read in pieces and stop one byte past the limit: the size a file claims is not trusted
    // (devices and pipes claim none).
    std::string bytes;
    char piece[64 * 1024];
    // Goes on at exactly the limit, because only another read tells a file that just fits from a
    // longer one.
    while (in && bytes.size() <= limit) {
        in.read(piece, sizeof piece);
        bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file also sets the fail bit, so only bad() marks a real read error.
    if (in.bad()) throw FileReadError(file, std::string("cannot be read (") + std::strerror(errno) + ")");
    if (bytes.size() > limit) {
        throw FileReadError(file, "larger than the limit of " + SizeText(limit) + " for this kind of file");
    }
    return bytes;
}

}  // namespace crumple
