#pragma once
// The binary save utility: keeps a record in PrefsStore as Base64 text of the scrambled
// binary object graph, and gives the bare graph for the cloud saved game. Every call
// completes before it returns, invoking its callback on the way.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/saved_values.h"

namespace crumple {

class SaveUtility {
public:
    enum class Result { Success = 0, Error = 1, EmptyData = 2 };

    using SaveCallback = std::function<void(Result result, const std::string& message)>;
    // On Error and EmptyData the record handed over is a new default one, not stored data.
    using LoadCallback =
        std::function<void(const SavedValues& record, Result result, const std::string& message)>;

    // The scrambled flag is accepted for the callers' sake only: the stored text is always
    // scrambled, and reading always unscrambles.
    static void Save(const SavedValues& record, std::string_view key, const SaveCallback& callback,
                     bool scrambled);
    static void Load(std::string_view key, const LoadCallback& callback, bool scrambled);

    // The cloud form: the serialised record, neither scrambled nor Base64.
    static std::vector<std::uint8_t> Serialize(const SavedValues& record);
    struct Decoded {
        std::optional<SavedValues> record;
        Result result = Result::Success;
        std::string message;  // what is wrong and where, unless Success
    };
    static Decoded Deserialize(std::span<const std::uint8_t> bytes);

    // The text stored under a key, and back.
    static std::string ToStoredText(const SavedValues& record);
    static Decoded FromStoredText(std::string_view text);

    // The reversible obfuscation of the stored block; the length does not change.
    static void Scramble(std::vector<std::uint8_t>& block);
    static void Unscramble(std::vector<std::uint8_t>& block);
};

}  // namespace crumple
