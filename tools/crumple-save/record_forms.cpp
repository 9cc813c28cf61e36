/*
 * Turns an input into a SavedValues and a SavedValues into output bytes, one path for each form.
 * Reading gathers the raw bytes, trims them if the form is text, decodes them through SaveUtility
 * and passes the result to Accept, which returns the record or throws a ToolError naming the
 * input. A data folder goes through a temporary copy of its store, and PrefsStore is shared state,
 * so the copy must stay open while the key is read. Writing serializes the record first and only
 * then opens the output.
 */
#include "record_forms.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <vector>

#include "game/progression/save_utility.h"
#include "platform/base64.h"
#include "platform/prefs.h"
#include "runtime/core/file_read.h"
#include "tool_error.h"

namespace crumple::save_tool {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::string InputName(const std::string& input) { return input == "-" ? "stdin" : input; }

Bytes ReadInput(const std::string& input) {
    std::string text = ReadInputText(input);
    return Bytes(text.begin(), text.end());
}

// Text forms may come with a line break or spaces around them.
std::string TrimmedText(const Bytes& bytes) {
    std::string text(bytes.begin(), bytes.end());
    auto first = text.find_first_not_of(" \t\r\n");
    // Blank input has no first character to cut from; substr would throw on npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Takes the result by value so that the record can be moved out. The second argument only labels
// the message, which is why FromDataDir can pass a store path with its key.
SavedValues Accept(SaveUtility::Decoded decoded, const std::string& input) {
    if (!decoded.record) throw ToolError(InputName(input) + ": " + decoded.message);
    return std::move(*decoded.record);
}

// Reports bad Base64 as a result without a record instead of throwing, so that FromUnknownForm can
// go on to the next form.
SaveUtility::Decoded FromBase64(const std::string& text) {
    std::optional<Bytes> bytes = Base64Decode(text);
    if (!bytes) {
        return {std::nullopt, SaveUtility::Result::Error,
                "the text (" + std::to_string(text.size()) + " characters) is not Base64"};
    }
    return SaveUtility::Deserialize(*bytes);
}

// The store is opened on a copy in a temporary folder: opening a store can create, convert
// or move aside its file, and the game's own folder must stay exactly as it is.
class StoreCopy {
public:
    explicit StoreCopy(const fs::path& store) {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("crumple-save-" + std::to_string(random()));
        fs::create_directories(folder_);
        // SQLite may keep committed changes in the -wal file until they are merged, so a copy of
        // the main file alone could be out of date. The names are kept because SQLite finds these
        // companions by the database's name.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path from = store.string() + suffix;
            if (fs::exists(from)) fs::copy_file(from, folder_ / (from.filename()));
        }
        // A value returned by Open marks the copy as unusable; FromDataDir then refuses it before
        // looking for the key.
        movedAside_ = PrefsStore::Open((folder_ / store.filename()).string()).has_value();
    }
    // The store is closed first, as some systems refuse to delete open files. The error_code form
    // of remove_all reports failure without throwing, which a destructor must not do.
    ~StoreCopy() {
        PrefsStore::Close();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    bool usable() const { return !movedAside_; }

private:
    fs::path folder_;
    bool movedAside_ = false;
};

SavedValues FromDataDir(const std::string& input, const std::string& key) {
    if (input == "-") throw ToolError("a data folder cannot be read from stdin");
    fs::path store = fs::path(input) / "prefs.db";
    // Checked before copying, because opening a store can create one: a wrong folder would
    // otherwise be reported as a missing key.
    if (!fs::is_regular_file(store)) throw ToolError(store.string() + ": no such store");
    StoreCopy copy(store);
    if (!copy.usable()) throw ToolError(store.string() + ": not a usable store");
    if (!PrefsStore::HasKey(key)) throw ToolError(store.string() + ": no key \"" + key + "\"");
    return Accept(SaveUtility::FromStoredText(PrefsStore::GetString(key)),
                  store.string() + " key \"" + key + "\"");
}

// A stream starts with its header's zero byte, which no text form does; Base64 of the bare
// graph and the stored text are told apart by which of them reads.
SavedValues FromUnknownForm(const std::string& input, const std::string& key) {
    // Folders are sorted out first, as they cannot be read as a file.
    if (input != "-" && fs::is_directory(input)) return FromDataDir(input, key);
    Bytes bytes = ReadInput(input);
    if (!bytes.empty() && bytes[0] == 0) return Accept(SaveUtility::Deserialize(bytes), input);
    std::string text = TrimmedText(bytes);
    // If neither text form reads, the message shown is that of the stored form; the one from this
    // attempt is dropped.
    SaveUtility::Decoded bare = FromBase64(text);
    if (bare.record) return std::move(*bare.record);
    return Accept(SaveUtility::FromStoredText(text), input);
}

void WriteOutput(const std::string& output, const Bytes& bytes) {
    if (output == "-") {
        std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors still hidden in the buffer before the stream is tested.
        std::cout.flush();
        if (!std::cout) throw ToolError("stdout: write error");
        return;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // One test covers opening, writing and closing, since a failure in any of them stays set in
    // the stream.
    if (!file) throw ToolError(output + ": cannot be written");
}

Bytes TextLine(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back('\n');
    return bytes;
}

}  // namespace

std::string ReadInputText(const std::string& input) {
    if (input != "-") {
        try {
            return ReadFileUpTo(input, kMaxInputBytes);
        } catch (const FileReadError& e) {
            throw ToolError(e.what());
        }
    }
    std::string text;
    char piece[64 * 1024];
    // The last read usually comes up short and sets the stream's fail state, so gcount is used
    // before the loop tests the stream. An input of 100,000 bytes arrives as 65,536 and then
    // 34,464. The loop may pass the limit by up to one piece, which is how an oversized input is
    // noticed without reading it to its end.
    while (std::cin && text.size() <= kMaxInputBytes) {
        std::cin.read(piece, sizeof piece);
        text.append(piece, static_cast<std::size_t>(std::cin.gcount()));
    }
    if (text.size() > kMaxInputBytes) throw ToolError("stdin: larger than the limit of " + SizeText(kMaxInputBytes));
    return text;
}

// Only the text forms are trimmed: in the binary form a byte that looks like a space or line break
// can be data. The key matters for DataDir and Auto alone.
SavedValues ReadRecord(const std::string& input, Form form, const std::string& key) {
    switch (form) {
        case Form::Nrbf: return Accept(SaveUtility::Deserialize(ReadInput(input)), input);
        case Form::Base64: return Accept(FromBase64(TrimmedText(ReadInput(input))), input);
        case Form::Stored: return Accept(SaveUtility::FromStoredText(TrimmedText(ReadInput(input))), input);
        case Form::DataDir: return FromDataDir(input, key);
        case Form::Auto: break;
    }
    return FromUnknownForm(input, key);
}

void WriteRecord(const SavedValues& record, const std::string& output, Form form) {
    switch (form) {
        case Form::Nrbf: WriteOutput(output, SaveUtility::Serialize(record)); return;
        case Form::Base64: WriteOutput(output, TextLine(Base64Encode(SaveUtility::Serialize(record)))); return;
        case Form::Stored: WriteOutput(output, TextLine(SaveUtility::ToStoredText(record))); return;
        default: throw ToolError("a record can only be written as nrbf, base64 or stored");
    }
}

}  // namespace crumple::save_tool
