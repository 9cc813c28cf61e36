#pragma once
// Reading a script file with the scripts it includes: `include FILE` stands for the commands
// of FILE (found beside the script that names it), so the plays share their common steps,
// such as a returning player's start, instead of copying them.
#include <string>
#include <vector>

#include "app/automation/script.h"

namespace crumple {

// The script's commands, every include replaced by the included file's commands, which keep
// their own file name and line numbers for the messages. Throws ScriptError: line 0 naming
// the file for one that cannot be read; the include line for a file that is missing, includes
// itself on the way, is malformed (its own file and line in the message too), or makes the
// whole script larger than Script::kMaxBytes.
std::vector<ScriptCommand> LoadScriptFile(const std::string& path);

}  // namespace crumple
