#include "game/progression/save_utility.h"

#include "game/nrbf/reader.h"
#include "game/nrbf/writer.h"
#include "platform/base64.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

// Byte i of a block of n bytes is stored as itself plus
//     (kScrambleFactor * i * i + i + n - kScrambleBias) mod 256.
// These two numbers are part of the stored format: they must never change, or the records
// already on players' devices can no longer be read.
constexpr std::uint32_t kScrambleFactor = 73;
constexpr std::uint32_t kScrambleBias = 151;

std::uint8_t ScrambleOffset(std::size_t i, std::size_t n) {
    // Unsigned arithmetic wraps modulo a power of two above 256, so the result mod 256 is
    // the same for every block length and position.
    auto pos = static_cast<std::uint32_t>(i);
    return static_cast<std::uint8_t>(kScrambleFactor * pos * pos + pos +
                                     static_cast<std::uint32_t>(n) - kScrambleBias);
}

}  // namespace

void SaveUtility::Scramble(std::vector<std::uint8_t>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] += ScrambleOffset(i, block.size());
}

void SaveUtility::Unscramble(std::vector<std::uint8_t>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] -= ScrambleOffset(i, block.size());
}

std::vector<std::uint8_t> SaveUtility::Serialize(const SavedValues& record) {
    return nrbf::WriteSavedValues(record);
}

SaveUtility::Decoded SaveUtility::Deserialize(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {std::nullopt, Result::EmptyData, "the record is empty"};
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(bytes);
    if (!read.record) return {std::nullopt, Result::Error, "the record does not read: " + read.error};
    return {std::move(read.record), Result::Success, {}};
}

std::string SaveUtility::ToStoredText(const SavedValues& record) {
    std::vector<std::uint8_t> block = Serialize(record);
    Scramble(block);
    return Base64Encode(block);
}

SaveUtility::Decoded SaveUtility::FromStoredText(std::string_view text) {
    if (text.empty()) return {std::nullopt, Result::EmptyData, "the stored text is empty"};
    std::optional<std::vector<std::uint8_t>> block = Base64Decode(text);
    if (!block) {
        return {std::nullopt, Result::Error,
                "the stored text (" + std::to_string(text.size()) + " characters) is not Base64"};
    }
    Unscramble(*block);
    return Deserialize(*block);
}

void SaveUtility::Save(const SavedValues& record, std::string_view key, const SaveCallback& callback,
                       bool /*scrambled*/) {
    bool stored = PrefsStore::SetString(key, ToStoredText(record));
    if (!callback) return;
    if (stored) callback(Result::Success, {});
    else callback(Result::Error, std::string(key) + ": the store did not take the record (the log says why)");
}

void SaveUtility::Load(std::string_view key, const LoadCallback& callback, bool /*scrambled*/) {
    if (!PrefsStore::HasKey(key)) {
        Log::Info(std::string(key) + " does not exist-> set default value");
        if (callback) callback(SavedValues(), Result::Success, "File Was Created");
        return;
    }
    std::optional<PrefsType> type = PrefsStore::TypeOf(key);
    Decoded decoded = type == PrefsType::String
                          ? FromStoredText(PrefsStore::GetString(key))
                          : Decoded{std::nullopt, Result::Error,
                                    std::string("the stored value is of type ") + ToString(*type) +
                                        ", not the string a record is kept as"};
    if (!decoded.record) {
        std::string message = std::string(key) + ": " + decoded.message;
        Log::Error("[SaveUtility].Load: " + message);
        if (callback) callback(SavedValues(), decoded.result, message);
        return;
    }
    if (callback) callback(*decoded.record, Result::Success, {});
}

}  // namespace crumple
