/*
 * Plays a game-services backend from its script flags, recording each request as it is made and
 * handing every result to MainThread, so no callback runs inside the call that asked for it.
 * Opening, committing and unlocking fix their outcome at the call, while signing in and reading
 * look at the flags when the answer runs.
 */
#include "tests/support/fake_game_services.h"

#include "platform/main_thread.h"

namespace crumple::test {

void FakeGameServices::Answer(std::function<void()> work) const {
    // A latency of zero or less still goes through the queue; it only drops the delay.
    if (latencySeconds > 0) {
        MainThread::PostDelayed(latencySeconds, std::move(work));
    } else {
        MainThread::Post(std::move(work));
    }
}

void FakeGameServices::SignIn(SignInCallback done) {
    ++signIns;
    // The queued work uses this object, so the fake must outlive its pending answers.
    Answer([this, done] {
        if (!refuseSignIn) signedIn = true;
        done(!refuseSignIn);
    });
}

void FakeGameServices::OpenWithAutomaticConflictResolution(std::string_view filename, DataSource,
                                                           ConflictResolutionStrategy strategy, OpenCallback done) {
    opened.emplace_back(filename);
    SavedGameMetadata metadata;
    metadata.Filename = std::string(filename);
    metadata.Strategy = strategy;
    metadata.IsOpen = !failOpen;
    auto status = failOpen ? SavedGameRequestStatus::TimeoutError : SavedGameRequestStatus::Success;
    Answer([done, status, metadata] { done(status, metadata); });
}

void FakeGameServices::ReadBinaryData(const SavedGameMetadata&, ReadCallback done) {
    ++reads;
    Answer([this, done] {
        if (failRead) {
            done(SavedGameRequestStatus::InternalError, {});
        } else {
            done(SavedGameRequestStatus::Success, cloud);
        }
    });
}

void FakeGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                    std::vector<std::uint8_t> data, CommitCallback done) {
    auto status = failCommit ? SavedGameRequestStatus::InternalError : SavedGameRequestStatus::Success;
    if (!failCommit) {
        // The record takes a copy before the bytes are moved into cloud; swapping the two lines
        // would record emptied data.
        commits.push_back({game.Filename, update.Description.value_or(""), data});
        cloud = std::move(data);
    }
    Answer([done, status, game] { done(status, game); });
}

void FakeGameServices::UnlockAchievement(std::string_view achievementId, AchievementCallback done) {
    achievements.emplace_back(achievementId);
    // Signing in while the answer is pending does not change this result.
    bool unlocked = signedIn;
    Answer([done, unlocked] {
        if (done) done(unlocked);
    });
}

}  // namespace crumple::test
