#pragma once
// The game-services account as the game uses it: sign-in, cloud saved games (open with
// automatic conflict resolution, read, commit) and achievements.
//
// Every callback runs on the main thread through MainThread, at a later frame: never inside
// the call that started the work. app/ installs the backend; without one the embedded local
// account (saved games in the data folder) answers.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

// Only Success is distinguished by the game; the failures name what went wrong in the log.
enum class SavedGameRequestStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,         // the stored saved game cannot be read or written
    AuthenticationError = -3,   // nobody is signed in
    BadInputError = -4,         // an unusable saved-game name or metadata
    ConflictLost = -5,          // a version kept by the conflict strategy won over this commit
};
const char* ToString(SavedGameRequestStatus status);

// Where an open reads from: the device's copy when there is one, else the account's.
enum class DataSource { ReadCacheOrNetwork };
// How two versions of a saved game are settled: the one with the longer play time is kept;
// on equal play time the version being written wins.
enum class ConflictResolutionStrategy { UseLongestPlaytime };

struct SavedGameMetadata {
    std::string Filename;
    std::string Description;
    std::chrono::milliseconds TotalTimePlayed{0};
    std::chrono::system_clock::time_point LastModifiedTimestamp{};
    // The stored version this metadata was opened on; a commit on an older version is a conflict.
    std::uint64_t Revision = 0;
    ConflictResolutionStrategy Strategy = ConflictResolutionStrategy::UseLongestPlaytime;
    bool IsOpen = false;
};

// What a commit changes besides the content; absent fields keep their stored value.
struct SavedGameMetadataUpdate {
    std::optional<std::string> Description;
    std::optional<std::chrono::milliseconds> PlayedTime;
};

class GameServices {
public:
    using SignInCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<std::uint8_t>&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using AchievementCallback = std::function<void(bool unlocked)>;

    virtual ~GameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(SignInCallback done) = 0;
    // Whether the platform's user behind the account is authenticated (saved games need it).
    virtual bool IsLocalUserAuthenticated() const = 0;

    // Opens the saved game of that name, creating an empty one when there is none.
    virtual void OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                                     ConflictResolutionStrategy strategy,
                                                     OpenCallback done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              std::vector<std::uint8_t> data, CommitCallback done) = 0;

    // Unlocking an achievement that is already unlocked is harmless and answers true.
    virtual void UnlockAchievement(std::string_view achievementId, AchievementCallback done) = 0;

    // The backend in use: the one installed, else the embedded local account.
    static GameServices& Get();
    // The caller keeps ownership; nullptr puts back the embedded default.
    static void Set(GameServices* service);
};

}  // namespace crumple
