#pragma once
// Stored text that the profile cannot read is kept aside, never overwritten: under
// "<key>.corrupt.<UTC time stamp>", a key that is not yet taken.
#include <string>
#include <string_view>

namespace crumple {

// Stores the text under the backup key of `key` and returns that key.
std::string KeepUnreadableText(std::string_view key, std::string_view text);
// Copies what is stored under `key`, whatever its type, bytes as they are, to its backup key
// and returns that key.
std::string KeepStoredValue(std::string_view key);

}  // namespace crumple
