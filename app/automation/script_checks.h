#pragma once
// What the expectations look at: objects by path, their texts, and stored values as text.
#include <optional>
#include <string>

namespace crumple {

class GameObject;
class Text;

// The text shown on the object: its own Text, else the first Text below it.
Text* TextOf(GameObject& object);
// The stored value as text (floats with two decimals); empty when the key is absent.
std::optional<std::string> StoredPrefText(const std::string& key);
// The expected value as the store would show it: numbers that look like floats get two decimals.
bool PrefMatches(const std::string& key, const std::string& stored, const std::string& expected);

}  // namespace crumple
