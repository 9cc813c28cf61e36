// crumple-save: decode, encode and check the saved record.
//
//   crumple-save decode --from nrbf|base64|stored|data-dir [--key KEY] INPUT   record as JSON
//   crumple-save encode --to nrbf|base64|stored OUTPUT                        JSON on stdin
//   crumple-save check [--from ...] [--key KEY] INPUT
//
// Exit codes: 0 done, 1 the input is not a record (or not the JSON of one), 2 usage error.
#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "json_input.h"
#include "platform/log.h"
#include "record_forms.h"
#include "record_json.h"
#include "tool_error.h"

namespace crumple::save_tool {
namespace {

// The keys match the list given to --from, so looking up a parsed value cannot throw. Form::Auto
// has no word here: it is reached by leaving --from out of check.
const std::map<std::string, Form> kReadForms = {
    {"nrbf", Form::Nrbf}, {"base64", Form::Base64}, {"stored", Form::Stored}, {"data-dir", Form::DataDir}};
const std::map<std::string, Form> kWriteForms = {
    {"nrbf", Form::Nrbf}, {"base64", Form::Base64}, {"stored", Form::Stored}};

// One instance is bound to all three subcommands. They don't collide because exactly one
// subcommand can be parsed per run; form holds --from or --to, whichever that one has.
struct Options {
    std::string form;
    std::string key = kDefaultKey;
    std::string path;
};

void Decode(const Options& options) {
    SavedValues record = ReadRecord(options.path, kReadForms.at(options.form), options.key);
    std::cout << RecordToJson(record).dump(2) << "\n";
}

void Encode(const Options& options) {
    // Stdin is read, parsed and checked before WriteRecord runs, so bad JSON leaves an existing
    // output file untouched.
    WriteRecord(RecordFromJson(ParseRecordJson(ReadInputText("-"), "stdin")), options.path, kWriteForms.at(options.form));
}

void Check(const Options& options) {
    Form form = options.form.empty() ? Form::Auto : kReadForms.at(options.form);
    SavedValues record = ReadRecord(options.path, form, options.key);
    std::cout << options.path << ": a saved record with " << record.savedCars.size() << " cars\n";
}

// Binds the options by reference, so they must outlive the parse. The key option is returned
// because its default value hides whether the user gave it; main asks its count instead.
CLI::Option* AddReadOptions(CLI::App& command, Options& options, bool formRequired) {
    auto* from = command.add_option("--from", options.form, "form of INPUT (check: guessed when left out)")
                     ->check(CLI::IsMember({"nrbf", "base64", "stored", "data-dir"}));
    if (formRequired) from->required();
    CLI::Option* key = command.add_option("--key", options.key, "store key to read from a data folder")
                           ->capture_default_str();
    command.add_option("INPUT", options.path, "file, data folder, or - for stdin")->required();
    return key;
}

}  // namespace
}  // namespace crumple::save_tool

int main(int argc, char** argv) {
    using namespace crumple::save_tool;
    crumple::Log::SetLevel(crumple::LogLevel::Warning);

    CLI::App app{"Reads, checks and writes crumple's saved record (the SavedValues store key)."};
    app.require_subcommand(1);
    Options options;
    CLI::App* decode = app.add_subcommand("decode", "print the record as JSON");
    CLI::Option* decodeKey = AddReadOptions(*decode, options, true);
    CLI::App* encode = app.add_subcommand("encode", "write the record given as JSON on stdin");
    encode->add_option("--to", options.form, "form to write")
        ->required()
        ->check(CLI::IsMember({"nrbf", "base64", "stored"}));
    encode->add_option("OUTPUT", options.path, "file, or - for stdout")->required();
    CLI::App* check = app.add_subcommand("check", "tell whether the input reads as a record");
    CLI::Option* checkKey = AddReadOptions(*check, options, false);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help counts as success and gives 0. The parser's various error codes are
        // folded into 2, the tool's code for wrong usage.
        return app.exit(error) == 0 ? 0 : 2;
    }
    bool keyGiven = decodeKey->count() > 0 || checkKey->count() > 0;
    // An empty form passes, since check without --from may still find a data folder and need the
    // key. Encode has no --key, so its --to value never gets this far.
    if (keyGiven && !options.form.empty() && options.form != "data-dir") {
        std::cerr << "--key applies to --from data-dir only\nRun with --help for more information.\n";
        return 2;
    }
    try {
        if (decode->parsed()) Decode(options);
        if (encode->parsed()) Encode(options);
        if (check->parsed()) Check(options);
    } catch (const std::bad_alloc&) {
        std::cerr << "crumple-save: out of memory\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "crumple-save: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
