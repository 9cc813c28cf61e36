#pragma once
// The embedded game-services account: one local player whose saved games and achievements
// live in a folder of the data folder. Sign-in always succeeds. Each saved game is one file,
// replaced atomically on commit (temporary file, flush, rename), so a crash leaves either
// the old version or the new one. Callbacks arrive through MainThread::Post.
#include <memory>
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace crumple {

class LocalGameServices : public GameServices {
public:
    // The account folder's name inside the data folder is a setting kept in the store.
    static constexpr std::string_view kFolderSetting = "GameServicesFolder";
    static constexpr std::string_view kDefaultFolder = "saved_games";
    // dataDir/<setting>; a setting that is not a plain folder name falls back to the default.
    static std::string AccountFolder(const std::string& dataDir);

    explicit LocalGameServices(std::string accountFolder);
    ~LocalGameServices() override;

    bool IsSignedIn() const override;
    void SignIn(SignInCallback done) override;
    bool IsLocalUserAuthenticated() const override;
    void OpenWithAutomaticConflictResolution(std::string_view filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback done) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data, CommitCallback done) override;
    void UnlockAchievement(std::string_view achievementId, AchievementCallback done) override;

    const std::string& folder() const;
    // The file that holds a saved game of that name.
    std::string SavedGameFile(std::string_view filename) const;
    std::vector<std::string> UnlockedAchievements() const;

    struct Account;

private:
    std::shared_ptr<Account> account_;
};

}  // namespace crumple
