#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
// Empty when the text is not canonical padded Base64.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace crumple
