#pragma once
// A scripted game-services account for tests: it can refuse sign-in, fail to open, read or
// commit, answer late, and start signed in. It keeps one saved game in memory and records
// every commit and achievement. Answers arrive through MainThread like the real backends'.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace crumple::test {

class FakeGameServices : public GameServices {
public:
    // The script; change it between calls.
    bool refuseSignIn = false;
    bool signedIn = false;        // true: signed in before the game asks
    bool failOpen = false;
    bool failRead = false;
    bool failCommit = false;
    double latencySeconds = 0;    // real time before each answer

    // The saved game's content, and what the game did.
    std::vector<std::uint8_t> cloud;
    struct Commit {
        std::string filename;
        std::string description;
        std::vector<std::uint8_t> data;
    };
    std::vector<Commit> commits;
    int signIns = 0;
    std::vector<std::string> opened;       // saved-game names, in order
    int reads = 0;
    std::vector<std::string> achievements;  // every unlock asked for, repeats included

    bool IsSignedIn() const override { return signedIn; }
    bool IsLocalUserAuthenticated() const override { return signedIn; }
    void SignIn(SignInCallback done) override;
    void OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback done) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data, CommitCallback done) override;
    void UnlockAchievement(std::string_view achievementId, AchievementCallback done) override;

private:
    void Answer(std::function<void()> work) const;
};

// Installs a fake for the scope of a test and puts the embedded default back afterwards.
class ScopedGameServices {
public:
    ScopedGameServices() { GameServices::Set(&fake); }
    ~ScopedGameServices() { GameServices::Set(nullptr); }
    FakeGameServices fake;
};

}  // namespace crumple::test
