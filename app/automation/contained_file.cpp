/*
 * Writes a file by walking down from the root one folder at a time, each opened relative to the
 * descriptor of the one before, so the folders already passed are not looked up by name again.
 * Enter makes and opens a folder; the bytes then go to a temporary file in the last one, which is
 * renamed to the final name. Errors come back as text.
 */
#include "app/automation/contained_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace crumple {
namespace {

namespace fs = std::filesystem;

// A folder descriptor that closes itself.
class Folder {
public:
    explicit Folder(int fd = -1) : fd_(fd) {}
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(Folder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Folder& operator=(Folder&& other) noexcept {
        // After the swap the old descriptor sits in the moved-from Folder, whose destructor closes
        // it.
        std::swap(fd_, other.fd_);
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string Reason() { return std::strerror(errno); }

// Opens (making it first when missing) the folder `name` inside `parent`, refusing a link.
std::optional<std::string> Enter(int parent, const std::string& name, const std::string& shown, Folder& into) {
    // EEXIST is also the answer for a link or a plain file of that name; the openat below sorts
    // those out.
    if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return shown + ": cannot be made (" + Reason() + ")";
    int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return shown + ": is a link or not a folder; nothing is written through it";
    into = Folder(fd);
    return std::nullopt;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is tried again, and a short one goes on from where it stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteContainedFile(const fs::path& root, const fs::path& relative,
                                              const std::vector<std::uint8_t>& bytes) {
    Folder folder;
    fs::path shown = root;
    if (auto refused = Enter(AT_FDCWD, root.string(), shown.string(), folder)) return refused;
    // Stops before the last part: "a/b/c.png" enters a, then b, and leaves c.png as the file's
    // name.
    for (auto part = relative.begin(); part != relative.end() && std::next(part) != relative.end(); ++part) {
        shown /= *part;
        Folder inner;
        if (auto refused = Enter(folder.fd(), part->string(), shown.string(), inner)) return refused;
        folder = std::move(inner);
    }
    std::string name = relative.filename().string();
    shown /= name;
    // A new file beside the target, renamed over it: what stood under the name (a link, or
    // a file linked from elsewhere) is replaced, not written into.
    std::string temporary = "." + name + "." + std::to_string(std::random_device{}()) + ".tmp";
    int fd = ::openat(folder.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return shown.string() + ": cannot be written (" + Reason() + ")";
    bool written = WriteAll(fd, bytes);
    // The close comes first so that it runs after a failed write too.
    written = (::close(fd) == 0) && written;
    if (!written || ::renameat(folder.fd(), temporary.c_str(), folder.fd(), name.c_str()) != 0) {
        // The reason is taken before unlinkat can change errno.
        std::string why = shown.string() + ": cannot be written (" + Reason() + ")";
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return why;
    }
    return std::nullopt;
}

}  // namespace crumple
