#include "app/automation/script_file.h"

#include <algorithm>
#include <filesystem>

#include "runtime/core/file_read.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;

struct Reading {
    std::vector<fs::path> chain;  // the files being read, outermost first, to refuse a cycle
    std::size_t bytes = 0;        // read so far, all files together
};

std::string ChainText(const std::vector<fs::path>& chain, const fs::path& last) {
    std::string text;
    for (const fs::path& file : chain) text += file.filename().string() + " -> ";
    return text + last.filename().string();
}

std::vector<ScriptCommand> Load(const fs::path& file, const std::string& displayName, Reading& reading);

// The path made whole, without asking the disk more than it can answer (a missing file stays
// as named, and reading it then says so).
fs::path Whole(const fs::path& path) {
    std::error_code error;
    fs::path whole = fs::weakly_canonical(path, error);
    return error ? fs::absolute(path, error) : whole;
}

// The commands an include line stands for; errors name the line in the including file.
std::vector<ScriptCommand> Included(const ScriptCommand& include, const fs::path& from, Reading& reading) {
    fs::path file = Whole(from.parent_path() / include.path);
    std::string name = file.filename().string();
    auto refuse = [&](const std::string& why) {
        throw ScriptError(include.line, "include \"" + include.path + "\": " + why);
    };
    if (std::find(reading.chain.begin(), reading.chain.end(), file) != reading.chain.end()) {
        refuse("it includes itself on the way (" + ChainText(reading.chain, file) + ")");
    }
    try {
        return Load(file, name, reading);
    } catch (const FileReadError& e) {
        refuse(e.what());
    } catch (const ScriptError& e) {
        // A malformed line inside: its own file and line after the include's.
        refuse(e.line() > 0 ? name + ": " + e.what() : e.what());
    }
    return {};
}

std::vector<ScriptCommand> Load(const fs::path& file, const std::string& displayName, Reading& reading) {
    std::string text = ReadFileUpTo(file.string(), Script::kMaxBytes);
    reading.bytes += text.size();
    if (reading.bytes > Script::kMaxBytes) {
        throw ScriptError(0, "the script with what it includes is larger than " + SizeText(Script::kMaxBytes));
    }
    std::vector<ScriptCommand> commands;
    reading.chain.push_back(file);
    for (ScriptCommand& c : Script::Parse(text)) {
        if (c.kind != ScriptCommand::Kind::Include) {
            c.file = displayName;
            commands.push_back(std::move(c));
            continue;
        }
        std::vector<ScriptCommand> included = Included(c, file, reading);
        commands.insert(commands.end(), std::make_move_iterator(included.begin()),
                        std::make_move_iterator(included.end()));
    }
    reading.chain.pop_back();
    return commands;
}

}  // namespace

std::vector<ScriptCommand> LoadScriptFile(const std::string& path) {
    Reading reading;
    fs::path file = Whole(path);
    try {
        return Load(file, "", reading);
    } catch (const FileReadError& e) {
        throw ScriptError(0, e.what());
    }
}

}  // namespace crumple
