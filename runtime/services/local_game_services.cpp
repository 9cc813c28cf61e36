/*
 * Keeps a player's account in one folder, with a file for each saved game and one list of
 * achievements. Requests check the sign-in and then the name, do their disk work at once in the
 * calling thread, and post the answer to the main thread through Deliver. A saved game is opened
 * first, and the metadata from that open is passed to ReadBinaryData or CommitUpdate. No file or
 * lock is held between those calls: the metadata carries the revision seen, and each call reads
 * the file again. GameServices::Get chooses between an installed backend and this one.
 */
#include "runtime/services/local_game_services.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/prefs.h"
#include "runtime/core/file_read.h"

namespace crumple {

namespace fs = std::filesystem;

// The service holds the strong pointer and posted tasks hold weak ones, so a task can tell whether
// the service still exists.
struct LocalGameServices::Account {
    std::string folder;
    bool signedIn = false;
    // Unset means not read yet; an empty list means read, with nothing unlocked.
    std::optional<std::vector<std::string>> achievements;  // read from disk on first use
};

namespace {

// A saved game on disk: a short text header, then the content bytes.
//   crumple-saved-game 1
//   revision <n>            one more on every commit
//   played-ms <n>
//   modified-ms <n>         milliseconds since 1970, UTC
//   description <text>      one line
//   length <n>
//   <empty line>
//   <n content bytes>
constexpr std::string_view kMagic = "crumple-saved-game 1";
// Added to every saved game's name, so a game called "achievements.txt" cannot collide with the
// achievements file.
constexpr std::string_view kSavedGameSuffix = ".savedgame";
constexpr std::string_view kAchievementsFile = "achievements.txt";
// Leaves room for the suffix and ".tmp" within the usual limit of 255 bytes for a file name.
constexpr std::size_t kMaxNameLength = 100;

// One saved game in memory. Its default value also stands for a game that has no file yet.
struct StoredGame {
    std::uint64_t revision = 0;  // 0: no version committed yet
    std::int64_t playedMs = 0;
    std::int64_t modifiedMs = 0;
    std::string description;
    std::vector<std::uint8_t> data;
};

// Names become file names: letters, digits, '_', '-' and inner dots only.
bool IsPlainName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the set below has no slash, so a name
    // cannot point outside the account's folder.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    // Plain ASCII ranges do not depend on the locale; the bytes of an accented letter in UTF-8 are
    // refused.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// A line break in a description would end its header line early and make the file unreadable.
// "a\nb" becomes "a b".
std::string OneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// With the data files' limit: a saved game is a small record, and anything far bigger is not one.
std::optional<std::string> ReadWholeFile(const std::string& file, std::string& error) {
    try {
        return ReadFileUpTo(file, Assets::kMaxDataFileBytes);
    } catch (const FileReadError& e) {
        error = e.reason();  // the callers name the file
        return std::nullopt;
    }
}

// Takes "<field> <value>\n" off the front of the text.
std::optional<std::string> TakeField(std::string_view& text, std::string_view field) {
    // The line is taken off even when its field name is wrong, so a caller has to give up at the
    // first failure. "revision 7" read as "revision" gives "7", and a field with nothing after its
    // space gives an empty text.
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.size() < field.size() + 1 || line.substr(0, field.size()) != field || line[field.size()] != ' ') {
        return std::nullopt;
    }
    return std::string(line.substr(field.size() + 1));
}

template <typename T>
bool ParseNumber(const std::optional<std::string>& text, T& out) {
    if (!text) return false;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), out);
    // The whole text must be the number: "12x", an empty text and a value too large for T all
    // fail.
    return error == std::errc() && end == text->data() + text->size();
}

// A missing file is a saved game that has never been written.
std::optional<StoredGame> ParseStored(std::string_view text, std::string& error) {
    StoredGame game;
    std::size_t magicEnd = text.find('\n');
    if (magicEnd == std::string_view::npos || text.substr(0, magicEnd) != kMagic) {
        error = "not a saved game (no \"" + std::string(kMagic) + "\" header)";
        return std::nullopt;
    }
    text.remove_prefix(magicEnd + 1);
    std::size_t length = 0;
    // The && chain takes the fields in the order FormatStored writes them and stops at the first
    // bad one.
    bool ok = ParseNumber(TakeField(text, "revision"), game.revision) &&
              ParseNumber(TakeField(text, "played-ms"), game.playedMs) &&
              ParseNumber(TakeField(text, "modified-ms"), game.modifiedMs);
    std::optional<std::string> description = ok ? TakeField(text, "description") : std::nullopt;
    ok = description && ParseNumber(TakeField(text, "length"), length);
    // What is left must begin with the empty line's break. This holds for a game without content
    // too, where that break is the only byte left.
    if (!ok || text.empty() || text.front() != '\n') {
        error = "the header is damaged";
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Catches a file that was cut short or has grown. As the length decides where the content
    // ends, the content may hold line breaks and any other bytes.
    if (text.size() != length) {
        error = "the content has " + std::to_string(text.size()) + " bytes, the header says " + std::to_string(length);
        return std::nullopt;
    }
    game.description = *description;
    game.data.assign(text.begin(), text.end());
    return game;
}

// No value means that a file exists but cannot be used, with the reason in error. Callers must
// keep this apart from revision 0, which is a game with no file.
std::optional<StoredGame> ReadStored(const std::string& file, std::string& error) {
    if (!fs::exists(file)) return StoredGame{};
    std::optional<std::string> text = ReadWholeFile(file, error);
    if (!text) return std::nullopt;
    return ParseStored(*text, error);
}

std::string FormatStored(const StoredGame& game) {
    std::ostringstream out;
    // The order and spelling of the fields must match ParseStored. The second break after the
    // length is the empty line before the content.
    out << kMagic << "\n"
        << "revision " << game.revision << "\n"
        << "played-ms " << game.playedMs << "\n"
        << "modified-ms " << game.modifiedMs << "\n"
        << "description " << OneLine(game.description) << "\n"
        << "length " << game.data.size() << "\n\n";
    out.write(reinterpret_cast<const char*>(game.data.data()), static_cast<std::streamsize>(game.data.size()));
    return out.str();
}

// write may take only part of the content, so the loop goes on with the rest; a call interrupted
// by a signal is repeated.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Temporary file, flushed to disk, then renamed over the old one (and the folder flushed),
// so a crash at any moment leaves the old file or the new one, never half of either.
bool WriteAtomically(const fs::path& file, std::string_view content, std::string& error) {
    std::error_code ec;
    // A failure here is not checked, because the open below then fails and reports it.
    fs::create_directories(file.parent_path(), ec);
    fs::path temporary = file;
    // In the same folder, because a rename replaces a file in one step only within one file
    // system.
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The flush must come before the rename; otherwise a crash could leave the new name on content
    // that never reached the disk.
    bool ok = fd >= 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    // Closed even after a failed write, and an error from close counts as a failure too.
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        // Read before the removal below, which may change errno.
        error = std::strerror(errno);
        fs::remove(temporary, ec);
        return false;
    }
    // Flushing the folder makes the rename itself last through a crash. The new file is already in
    // place, so a failure here does not fail the write.
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Open passes true for open and a commit passes false. Metadata from a finished commit is
// therefore refused by the next read or commit until the game is opened again.
SavedGameMetadata MetadataOf(std::string_view name, const StoredGame& game, ConflictResolutionStrategy strategy,
                             bool open) {
    SavedGameMetadata metadata;
    metadata.Filename = std::string(name);
    metadata.Description = game.description;
    metadata.TotalTimePlayed = std::chrono::milliseconds(game.playedMs);
    metadata.LastModifiedTimestamp = std::chrono::system_clock::time_point(std::chrono::milliseconds(game.modifiedMs));
    metadata.Revision = game.revision;
    metadata.Strategy = strategy;
    metadata.IsOpen = open;
    return metadata;
}

std::vector<std::string> ReadAchievements(const std::string& file) {
    std::vector<std::string> ids;
    std::string error;
    // A missing file counts as an empty list and logs nothing.
    std::istringstream in(fs::exists(file) ? ReadWholeFile(file, error).value_or("") : "");
    if (!error.empty()) Log::Error("game services: " + file + ": " + error + "; no achievements read from it");
    for (std::string line; std::getline(in, line);) {
        // Empty lines and lines that are not plain names are skipped.
        if (IsPlainName(line)) ids.push_back(line);
    }
    return ids;
}

// Callbacks are handed to the main thread and dropped when the account is gone by then.
template <typename Callback, typename... Args>
void Deliver(const std::weak_ptr<LocalGameServices::Account>& account, Callback done, Args... args) {
    // The arguments are captured as copies, since the caller's own variables are gone when the
    // task runs.
    MainThread::Post([account, done = std::move(done), args...] {
        if (account.lock() && done) done(args...);
    });
}

}  // namespace

std::string LocalGameServices::AccountFolder(const std::string& dataDir) {
    std::string name(kDefaultFolder);
    // Without an open store the default folder name is used.
    if (PrefsStore::IsOpen()) name = PrefsStore::GetString(kFolderSetting, kDefaultFolder);
    if (!IsPlainName(name)) {
        Log::Warning("game services: setting " + std::string(kFolderSetting) + " \"" + name +
                     "\" is not a plain folder name; using \"" + std::string(kDefaultFolder) + "\"");
        name = kDefaultFolder;
    }
    return (fs::path(dataDir) / name).string();
}

LocalGameServices::LocalGameServices(std::string accountFolder) : account_(std::make_shared<Account>()) {
    account_->folder = std::move(accountFolder);
}

// Letting go of account_ expires the weak pointers in tasks still waiting, so their callbacks are
// dropped.
LocalGameServices::~LocalGameServices() = default;

const std::string& LocalGameServices::folder() const { return account_->folder; }

std::string LocalGameServices::SavedGameFile(std::string_view filename) const {
    return (fs::path(account_->folder) / (std::string(filename) + std::string(kSavedGameSuffix))).string();
}

bool LocalGameServices::IsSignedIn() const { return account_->signedIn; }
bool LocalGameServices::IsLocalUserAuthenticated() const { return account_->signedIn; }

void LocalGameServices::SignIn(SignInCallback done) {
    std::weak_ptr<Account> account = account_;
    // signedIn changes when the task runs, not in this call, so a request made right after SignIn
    // still gets AuthenticationError.
    MainThread::Post([account, done = std::move(done)] {
        // Holds the account until the task ends, even if the callback destroys the service.
        auto alive = account.lock();
        if (!alive) return;
        alive->signedIn = true;
        Log::Info("game services: signed in to the local account in " + alive->folder);
        if (done) done(true);
    });
}

void LocalGameServices::OpenWithAutomaticConflictResolution(std::string_view filename, DataSource /*source*/,
                                                            ConflictResolutionStrategy strategy,
                                                            OpenCallback done) {
    // The answer to a failed open carries just the name; its other fields keep their defaults.
    SavedGameMetadata failed;
    failed.Filename = std::string(filename);
    if (!account_->signedIn) return Deliver(account_, std::move(done), SavedGameRequestStatus::AuthenticationError, failed);
    if (!IsPlainName(filename)) {
        Log::Warning("game services: \"" + std::string(filename) + "\" is not a usable saved-game name");
        return Deliver(account_, std::move(done), SavedGameRequestStatus::BadInputError, failed);
    }
    std::string file = SavedGameFile(filename);
    std::string error;
    std::optional<StoredGame> stored = ReadStored(file, error);
    if (!stored) {
        Log::Error("game services: " + file + ": " + error + "; the file is left as it is");
        return Deliver(account_, std::move(done), SavedGameRequestStatus::InternalError, failed);
    }
    // Opening a game that has no file succeeds with revision 0 and creates nothing on disk; the
    // first commit writes the file.
    Deliver(account_, std::move(done), SavedGameRequestStatus::Success, MetadataOf(filename, *stored, strategy, true));
}

void LocalGameServices::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
    std::vector<std::uint8_t> none;
    if (!account_->signedIn) return Deliver(account_, std::move(done), SavedGameRequestStatus::AuthenticationError, none);
    if (!game.IsOpen || !IsPlainName(game.Filename)) {
        return Deliver(account_, std::move(done), SavedGameRequestStatus::BadInputError, none);
    }
    // Reads the file as it is now, so the bytes may be newer than the metadata if another commit
    // came in between. A game never committed gives Success with no bytes.
    std::string file = SavedGameFile(game.Filename);
    std::string error;
    std::optional<StoredGame> stored = ReadStored(file, error);
    if (!stored) {
        Log::Error("game services: " + file + ": " + error + "; the file is left as it is");
        return Deliver(account_, std::move(done), SavedGameRequestStatus::InternalError, none);
    }
    Deliver(account_, std::move(done), SavedGameRequestStatus::Success, std::move(stored->data));
}

void LocalGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                     std::vector<std::uint8_t> data, CommitCallback done) {
    if (!account_->signedIn) return Deliver(account_, std::move(done), SavedGameRequestStatus::AuthenticationError, game);
    if (!game.IsOpen || !IsPlainName(game.Filename)) {
        return Deliver(account_, std::move(done), SavedGameRequestStatus::BadInputError, game);
    }
    std::string file = SavedGameFile(game.Filename);
    std::string error;
    // Read again to learn the revision on disk at this moment, which the conflict check compares
    // with the one seen at the open.
    std::optional<StoredGame> current = ReadStored(file, error);
    if (!current) {
        // What cannot be read is not overwritten: it may still be somebody's progress.
        Log::Error("game services: " + file + ": " + error + "; not written over");
        return Deliver(account_, std::move(done), SavedGameRequestStatus::InternalError, game);
    }
    // For the comparison, a commit without a play time counts with the time known at its open.
    std::chrono::milliseconds played = update.PlayedTime.value_or(game.TotalTimePlayed);
    // A commit loses only if the revision has moved on and the stored play time is longer. Opened
    // at revision 3, with revision 4 on disk at 90000 ms, a commit with 60000 ms is refused, while
    // one with 90000 or 120000 ms is written as revision 5.
    if (current->revision != game.Revision && current->playedMs > played.count()) {
        Log::Info("game services: " + file + ": a version with longer play time was committed since this "
                  "open; it is kept");
        // The answer describes the stored version that won, not the one that was refused.
        return Deliver(account_, std::move(done), SavedGameRequestStatus::ConflictLost,
                       MetadataOf(game.Filename, *current, game.Strategy, false));
    }
    StoredGame next;
    next.revision = current->revision + 1;
    // Fields the update leaves out keep their values from disk.
    next.playedMs = update.PlayedTime ? update.PlayedTime->count() : current->playedMs;
    next.modifiedMs = NowMs();
    // Made one line here as well as in FormatStored, so the metadata in the answer equals what a
    // later open reads.
    next.description = OneLine(update.Description.value_or(current->description));
    next.data = std::move(data);
    if (!WriteAtomically(file, FormatStored(next), error)) {
        Log::Error("game services: cannot write " + file + ": " + error);
        // Returns the caller's own metadata, still open, so the same commit can be tried again.
        return Deliver(account_, std::move(done), SavedGameRequestStatus::InternalError, game);
    }
    Deliver(account_, std::move(done), SavedGameRequestStatus::Success,
            MetadataOf(game.Filename, next, game.Strategy, false));
}

void LocalGameServices::UnlockAchievement(std::string_view achievementId, AchievementCallback done) {
    Account& account = *account_;
    if (!account.signedIn) return Deliver(account_, std::move(done), false);
    if (!IsPlainName(achievementId)) {
        Log::Warning("game services: \"" + std::string(achievementId) + "\" is not a usable achievement id");
        return Deliver(account_, std::move(done), false);
    }
    fs::path file = fs::path(account.folder) / kAchievementsFile;
    // Read from disk once; later unlocks work from the list in memory.
    if (!account.achievements) account.achievements = ReadAchievements(file.string());
    std::vector<std::string>& ids = *account.achievements;
    // Unlocking twice answers true without writing the file again.
    if (std::find(ids.begin(), ids.end(), achievementId) != ids.end()) return Deliver(account_, std::move(done), true);
    ids.emplace_back(achievementId);
    std::string text;
    // The whole list is rewritten, one id a line. Plain names hold no line breaks, so each id
    // stays on its own line.
    for (const std::string& id : ids) text += id + "\n";
    std::string error;
    if (!WriteAtomically(file, text, error)) {
        // Takes the id back out, so that memory matches the disk and a later call tries the write
        // again.
        ids.pop_back();
        Log::Error("game services: cannot write " + file.string() + ": " + error);
        return Deliver(account_, std::move(done), false);
    }
    Log::Info("game services: achievement " + std::string(achievementId) + " unlocked");
    Deliver(account_, std::move(done), true);
}

std::vector<std::string> LocalGameServices::UnlockedAchievements() const {
    // Until the first unlock attempt has filled the list, each call reads the file; being const,
    // this method does not keep what it read. It needs no sign-in.
    if (account_->achievements) return *account_->achievements;
    return ReadAchievements((fs::path(account_->folder) / kAchievementsFile).string());
}

const char* ToString(SavedGameRequestStatus status) {
    // Without a default case, compilers can warn when a new status is not handled here. A value
    // outside the enum ends up as "Unknown".
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
        case SavedGameRequestStatus::ConflictLost: return "ConflictLost";
    }
    return "Unknown";
}

namespace {

// The backend app/ or a test installed, else the embedded local account next to the store.
struct Installed {
    // Not owned: whoever installs a backend keeps it alive until another one, or nullptr, is set.
    GameServices* service = nullptr;
    std::unique_ptr<LocalGameServices> own;
    std::string ownStore;  // the store the embedded account was made for
};

Installed& TheInstalled() {
    // Made on first use, so Get and Set do not depend on the order in which static objects of
    // other files are built.
    static Installed installed;
    return installed;
}

}  // namespace

GameServices& GameServices::Get() {
    Installed& installed = TheInstalled();
    // An installed backend comes first and needs no open store.
    if (installed.service) return *installed.service;
    if (!PrefsStore::IsOpen()) throw std::logic_error("game services used before PrefsStore::Open");
    // Opening another store makes a new account beside it. The old one is destroyed, its waiting
    // callbacks are dropped and the new one starts signed out, so a reference from Get must not be
    // kept across a change of store.
    if (!installed.own || installed.ownStore != PrefsStore::Path()) {
        installed.ownStore = PrefsStore::Path();
        std::string dataDir = fs::path(installed.ownStore).parent_path().string();
        installed.own = std::make_unique<LocalGameServices>(LocalGameServices::AccountFolder(dataDir));
    }
    return *installed.own;
}

// Passing nullptr brings the embedded account back, with its state kept if the store is still the
// same.
void GameServices::Set(GameServices* service) { TheInstalled().service = service; }

}  // namespace crumple
