#pragma once
// The forms the saved record is kept in, read from and written to files ("-" is stdin or
// stdout). Nothing here ever writes to a game data folder.
#include <cstddef>
#include <string>

#include "game/progression/saved_values.h"

namespace crumple::save_tool {

enum class Form {
    Nrbf,     // the bare binary object graph, as in the cloud saved game
    Base64,   // Base64 text of the bare graph
    Stored,   // the text kept in the store: Base64 of the scrambled graph
    DataDir,  // a game data folder; the record is read from its prefs.db
    Auto,     // one of the above, told apart by looking at the input
};

// The record key the game uses in the store.
inline constexpr const char* kDefaultKey = "SavedValues";

// A record in any form is a few kilobytes; an input far past that is not one.
inline constexpr std::size_t kMaxInputBytes = 16 * 1024 * 1024;

// The bytes of a file or of stdin ("-"), up to kMaxInputBytes; ToolError beyond.
std::string ReadInputText(const std::string& input);

// Throws ToolError saying what is wrong and where.
SavedValues ReadRecord(const std::string& input, Form form, const std::string& key);
void WriteRecord(const SavedValues& record, const std::string& output, Form form);

}  // namespace crumple::save_tool
