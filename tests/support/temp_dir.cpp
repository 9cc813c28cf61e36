#include "tests/support/temp_dir.h"

#include <random>

#include "platform/prefs.h"
#include "runtime/core/engine_loop.h"

namespace crumple::test {

TempDir::TempDir() {
    std::random_device device;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("crumple-test-" + std::to_string(device()) + std::to_string(device()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedPrefs::ScopedPrefs() { PrefsStore::Open(storePath()); }
// As the game quits: the objects go first, storing what they hold, then the store closes.
ScopedPrefs::~ScopedPrefs() {
    Engine::Reset();
    PrefsStore::Close();
}

void ScopedPrefs::Reopen() {
    PrefsStore::Close();
    PrefsStore::Open(storePath());
}

}  // namespace crumple::test
