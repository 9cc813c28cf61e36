#include "platform/base64.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

constexpr std::uint8_t kIntArrayType = 1;
constexpr std::uint8_t kStringArrayType = 3;
constexpr std::size_t kMaxStringChars = 255;

bool IsContinuationByte(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Characters of a UTF-8 text, as the length bytes count them: a character is one byte and
// the continuation bytes that follow it.
std::size_t CountChars(std::string_view text) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) chars += i == 0 || !IsContinuationByte(text[i]);
    return chars;
}

// Where `chars` characters that start at `at` end, or nothing when the block ends first.
std::optional<std::size_t> CharsEnd(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t chars) {
    for (std::size_t c = 0; c < chars; ++c) {
        if (at >= b.size()) return std::nullopt;
        ++at;
        while (at < b.size() && IsContinuationByte(b[at])) ++at;
    }
    return at;
}

// The strings after the "|" at `bar`, when the length bytes before it, read as characters
// (or, for lists stored by earlier versions, as bytes), use up exactly the rest of the block.
std::optional<std::vector<std::string>> SplitAfter(const std::vector<std::uint8_t>& b, std::size_t bar,
                                                   bool lengthsInChars) {
    std::vector<std::string> values;
    std::size_t at = bar + 1;
    for (std::size_t i = 1; i < bar; ++i) {
        std::optional<std::size_t> end = lengthsInChars ? CharsEnd(b, at, b[i]) : at + b[i];
        if (!end || *end > b.size()) return std::nullopt;
        values.emplace_back(reinterpret_cast<const char*>(b.data() + at), *end - at);
        at = *end;
    }
    if (at != b.size()) return std::nullopt;
    return values;
}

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
        std::size_t chars = CountChars(s);
        if (chars > kMaxStringChars) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(chars));
    }
    bytes.push_back('|');
    for (const std::string& s : values) bytes.insert(bytes.end(), s.begin(), s.end());
    return Base64Encode(bytes);
}

std::optional<std::vector<std::string>> PrefsArray::DecodeStringArray(std::string_view text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || (*bytes)[0] != kStringArrayType) return std::nullopt;
    // The lengths run up to the first "|" after which the strings use up the block exactly; a
    // length byte may itself be 124 ('|'), so the separator is found by the lengths, not a search.
    const std::vector<std::uint8_t>& b = *bytes;
    for (bool lengthsInChars : {true, false}) {
        for (std::size_t bar = 1; bar < b.size(); ++bar) {
            if (b[bar] != '|') continue;
            if (auto values = SplitAfter(b, bar, lengthsInChars)) return values;
        }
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
