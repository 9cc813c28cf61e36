#include "platform/base64.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

constexpr std::uint8_t kIntArrayType = 1;
constexpr std::uint8_t kStringArrayType = 3;

}  // namespace

void PrefsArray::SetBool(std::string_view key, bool value) { PrefsStore::SetInt(key, value ? 1 : 0); }

bool PrefsArray::GetBool(std::string_view key, bool defaultValue) {
    if (!PrefsStore::HasKey(key)) return defaultValue;
    return PrefsStore::GetInt(key, 0) == 1;
}

std::string PrefsArray::EncodeIntArray(const std::vector<std::int32_t>& values) {
    std::vector<std::uint8_t> bytes{kIntArrayType};
    for (std::int32_t v : values) {
        auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    return Base64Encode(bytes);
}

std::optional<std::vector<std::int32_t>> PrefsArray::DecodeIntArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || (*bytes)[0] != kIntArrayType || (bytes->size() - 1) % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::int32_t> values;
    for (std::size_t i = 1; i < bytes->size(); i += 4) {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>((*bytes)[i + k]) << (8 * k);
        values.push_back(static_cast<std::int32_t>(u));
    }
    return values;
}

std::optional<std::string> PrefsArray::EncodeStringArray(const std::vector<std::string>& values) {
    std::vector<std::uint8_t> bytes{kStringArrayType};
    for (const std::string& s : values) {
        if (s.size() > 255) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(s.size()));
    }
    bytes.push_back('|');
    for (const std::string& s : values) bytes.insert(bytes.end(), s.begin(), s.end());
    return Base64Encode(bytes);
}

std::optional<std::vector<std::string>> PrefsArray::DecodeStringArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || (*bytes)[0] != kStringArrayType) return std::nullopt;
    // The lengths run up to the first "|" whose position makes the lengths add up; a length
    // byte may itself be 124 ('|'), so the separator is found by the arithmetic, not a search.
    const std::vector<std::uint8_t>& b = *bytes;
    std::size_t total = 0;
    for (std::size_t bar = 1; bar < b.size(); ++bar) {
        if (b[bar] == '|' && total + bar + 1 == b.size()) {
            std::vector<std::string> values;
            std::size_t at = bar + 1;
            for (std::size_t i = 1; i < bar; ++i) {
                values.emplace_back(reinterpret_cast<const char*>(&b[at]), b[i]);
                at += b[i];
            }
            return values;
        }
        total += b[bar];
    }
    return std::nullopt;
}

void PrefsArray::SetIntArray(std::string_view key, const std::vector<std::int32_t>& values) {
    PrefsStore::SetString(key, EncodeIntArray(values));
}

std::vector<std::int32_t> PrefsArray::GetIntArray(std::string_view key) {
    return DecodeIntArray(PrefsStore::GetString(key)).value_or(std::vector<std::int32_t>{});
}

bool PrefsArray::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    auto text = EncodeStringArray(values);
    if (!text) return false;
    PrefsStore::SetString(key, *text);
    return true;
}

std::vector<std::string> PrefsArray::GetStringArray(std::string_view key) {
    return DecodeStringArray(PrefsStore::GetString(key)).value_or(std::vector<std::string>{});
}

}  // namespace crumple
