// Loading the saved record at start, saving it, and keeping it in step with the cloud saved
// game. The cloud is read once per run, after sign-in at start-up, and the record with more
// lifetime money wins (a tie keeps the device's); after that it is only written, on every
// Save(true) while signed in. Only the record travels; keyed values stay on the device.
//
// A read that answers after the loading scene stopped waiting finds the player already
// playing with the device's record. It is weighed against that record as it is now; a richer
// cloud record does not replace it under the player's hands, and stays untouched in the cloud
// (the next start takes it over) until the record in play has as much lifetime money.

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/game_data_backup.h"
#include "platform/base64.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time_format.h"

namespace crumple {
namespace {

// Keeps the stored value that does not read (of whatever type, bytes as they are), so that
// starting afresh destroys nothing.
void KeepUnreadableRecord(const std::string& message) {
    std::string backup = KeepStoredValue(GameData::path);
    Log::Error("[GameData].LoadComplete: the saved record \"" + std::string(GameData::path) +
               "\" cannot be read (" + message + "); its stored value is kept under \"" + backup +
               "\" and a new record starts");
}

// The cloud content that does not read is kept on the device in the stored form of a record,
// so the same tools read it as any other stored record.
void KeepUnreadableCloudContent(const std::vector<std::uint8_t>& bytes, const std::string& message) {
    std::vector<std::uint8_t> block = bytes;
    SaveUtility::Scramble(block);
    std::string backup = KeepUnreadableText(GameData::CloudSaveName, Base64Encode(block));
    Log::Error("[GameData].SaveRead: the cloud saved game \"" + std::string(GameData::CloudSaveName) +
               "\" cannot be read (" + message + "); its content is kept under \"" + backup +
               "\" and the record on this device is written over it");
}

}  // namespace

void GameData::Load() {
    auto done = [this](const SavedValues& record, SaveUtility::Result result, const std::string& message) {
        LoadComplete(record, result, message);
    };
    if (!PrefsArray::GetBool(RestoreUnencryptedSaves)) {
        // The first start of this version reads the record and writes it back at once.
        PrefsArray::SetBool(RestoreUnencryptedSaves, true);
        SaveUtility::Load(path, done, false);
        Save(false);
        return;
    }
    SaveUtility::Load(path, done, true);
}

void GameData::LoadComplete(const SavedValues& record, SaveUtility::Result result, const std::string& message) {
    switch (result) {
        case SaveUtility::Result::Error:
        case SaveUtility::Result::EmptyData:
            KeepUnreadableRecord(message);
            Save(false);
            break;
        case SaveUtility::Result::Success:
            savedValues = SavedValues(record);
            break;
    }
}

void GameData::Save(bool saveToCloud) {
    SavedValues& record = TheRecord();
    Instance->_saveToCloud = saveToCloud;
    SaveUtility::Save(record, path, [](SaveUtility::Result result, const std::string& message) {
        if (Instance) Instance->SaveComplete(result, message);
    }, true);
}

void GameData::SaveComplete(SaveUtility::Result result, const std::string& message) {
    if (result == SaveUtility::Result::Error) {
        Log::Error("[GameData].SaveComplete(SaveResult.Error)" + (message.empty() ? "" : " " + message));
        return;
    }
    // What has been stored for good, in the main store file: the fault tests read this line.
    Log::Info("[GameData] record stored, money " + std::to_string(savedValues.Money));
    if (_saveToCloud) OpenSave(true);
}

void GameData::InitializeCloud() {
    GameServices& services = GameServices::Get();
    if (services.IsSignedIn()) {
        // Signed in before the profile asked: nothing to wait for, so start-up may go on.
        CompleteCloudInit("already signed in, the saved game is not read at this start");
        return;
    }
    Ref<GameData> self(this);
    services.SignIn([self](bool success) {
        if (self) self->LoginResult(success);
    });
}

void GameData::LoginResult(bool success) {
    if (success) {
        OpenSave(false);
        return;
    }
    Log::Warning("[GameData].LoginResult: sign-in to the game services failed");
    CompleteCloudInit("without the cloud, the record on this device is used");
}

void GameData::OpenSave(bool saving) {
    GameServices& services = GameServices::Get();
    if (!services.IsLocalUserAuthenticated()) return;
    if (saving && !MayWriteCloud()) return;
    isSaving = saving;
    Ref<GameData> self(this);
    // Each open carries its own purpose: a write asked for while the start-up read is still
    // opening must not turn that read into a write.
    services.OpenWithAutomaticConflictResolution(
        CloudSaveName, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [self, saving](SavedGameRequestStatus status, const SavedGameMetadata& metadata) {
            if (self) self->SaveGameOpened(saving, status, metadata);
        });
}

void GameData::SaveGameOpened(bool saving, SavedGameRequestStatus status, const SavedGameMetadata& metadata) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Warning(std::string("[GameData].SaveGameOpened() status: ") + ToString(status));
        CompleteCloudInit("the saved game did not open, the record on this device is used");
        return;
    }
    GameServices& services = GameServices::Get();
    Ref<GameData> self(this);
    if (saving) {
        SavedGameMetadataUpdate update;
        update.Description = "Save at " + FormatLocal(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S");
        services.CommitUpdate(metadata, update, SaveUtility::Serialize(savedValues),
                              [self](SavedGameRequestStatus result, const SavedGameMetadata& written) {
                                  if (self) self->SaveUpdate(result, written);
                              });
        return;
    }
    services.ReadBinaryData(metadata, [self](SavedGameRequestStatus result, const std::vector<std::uint8_t>& bytes) {
        if (self) self->SaveRead(result, bytes);
    });
}

void GameData::SaveRead(SavedGameRequestStatus status, const std::vector<std::uint8_t>& bytes) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Warning(std::string("[GameData].SaveRead() status: ") + ToString(status));
    } else if (bytes.empty()) {
        OpenSave(true);  // a new saved game: it gets the device's record
    } else {
        SaveUtility::Decoded cloud = SaveUtility::Deserialize(bytes);
        if (!cloud.record) {
            KeepUnreadableCloudContent(bytes, cloud.message);
            OpenSave(true);
        } else if (cloud.record->TotalMoney > savedValues.TotalMoney) {
            if (playWithoutCloud) {
                KeepRicherCloudRecord(cloud.record->TotalMoney);
            } else {
                TakeOverCloudRecord(*cloud.record);
            }
        } else {
            OpenSave(true);
        }
    }
    CompleteCloudInit("the saved game was read");
}

void GameData::TakeOverCloudRecord(const SavedValues& cloud) {
    setPlayerCar(std::string(GameConstants::DefaultCar));
    savedValues = SavedValues(cloud);
    Save(false);
    Log::Info("[GameData].SaveRead: the cloud record has more lifetime money and replaces this device's");
}

void GameData::KeepRicherCloudRecord(float cloudTotalMoney) {
    richerCloudTotalMoney_ = cloudTotalMoney;
    Log::Warning("[GameData].SaveRead: the cloud record has more lifetime money but came after play began; "
                 "the record in play stays, and the cloud is not written until it has as much");
}

bool GameData::MayWriteCloud() {
    if (!richerCloudTotalMoney_) return true;
    if (savedValues.TotalMoney < *richerCloudTotalMoney_) return false;
    richerCloudTotalMoney_.reset();
    return true;
}

void GameData::SaveUpdate(SavedGameRequestStatus status, const SavedGameMetadata& /*metadata*/) {
    std::string line = std::string("[GameData].SaveUpdate() status: ") + ToString(status);
    if (status == SavedGameRequestStatus::Success) {
        Log::Info(line);
    } else {
        Log::Warning(line);
    }
}

void GameData::CompleteCloudInit(const std::string& why) {
    if (_cloudInitComplete) return;
    _cloudInitComplete = true;
    Log::Info("[GameData] cloud start-up complete: " + why);
}

}  // namespace crumple
