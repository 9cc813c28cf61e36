#pragma once
// The persistent key-value store and the array/bool layer on top of it.
//
// PrefsStore keeps ints, floats and strings by key in one SQLite file in the data folder.
// A write is durable, and in the main file, when the call returns (unless the store was opened
// as a scratch store). A key written with one type and read with another reads as the default.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

// The type a value was stored with; the numbers are the stored tags.
enum class PrefsType { Int = 0, Float = 1, String = 2 };
const char* ToString(PrefsType type);  // "int", "float", "string"

// The store cannot be opened: its file is in use, or cannot be reached. Nothing was changed.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrefsStore {
public:
    enum class Durability {
        Synced,   // each write is on the disk, in the main file, when the call returns
        Scratch,  // for a data folder thrown away at the end of the run: no write waits for the
                  // disk, and a crash of the machine may lose the last ones
    };
    // Opens (or creates) the store file. A file that is not a usable database is moved
    // aside to "<path>.corrupt-<UTC stamp>" and a fresh store is started; the log says where.
    // Returns the path the bad file was moved to, if that happened. A write-ahead journal
    // that cannot be applied is kept as "<path>-wal.damaged-<UTC stamp>", and logged. Throws
    // StoreError for a file in use (after a busy timeout) or out of reach: never "damaged".
    static std::optional<std::string> Open(const std::string& path, Durability durability = Durability::Synced);
    static void Close();
    static bool IsOpen();
    static const std::string& Path();

    // The setters return false (and log why) when the value could not be stored.
    static bool SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    // The type the key's value was stored with; none when the key is absent.
    static std::optional<PrefsType> TypeOf(std::string_view key);
    // Stores the value of `from`, type and bytes as they are, under `to`; false when `from`
    // is absent.
    static bool CopyValue(std::string_view from, std::string_view to);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key, sorted; for tools and tests.
    static std::vector<std::string> Keys();
};

class PrefsArray {
public:
    // Bools are the ints 1 and 0; a flag reads true only when the stored int is exactly 1.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // Int arrays: Base64 of [type code 1][each int as 4 bytes, little-endian].
    static void SetIntArray(std::string_view key, const std::vector<std::int32_t>& values);
    static std::vector<std::int32_t> GetIntArray(std::string_view key);

    // String arrays: Base64 of [type code 3][one length byte per string]["|"][the strings].
    // The lengths count characters (UTF-8); a string longer than 255 characters makes the whole
    // write fail: false, nothing stored. Lists whose lengths count bytes (earlier versions) read too.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(std::string_view key);

    // The encodings themselves, for tools and tests.
    static std::string EncodeIntArray(const std::vector<std::int32_t>& values);
    static std::optional<std::vector<std::int32_t>> DecodeIntArray(std::string_view text);
    static std::optional<std::string> EncodeStringArray(const std::vector<std::string>& values);
    static std::optional<std::vector<std::string>> DecodeStringArray(std::string_view text);
};

}  // namespace crumple
