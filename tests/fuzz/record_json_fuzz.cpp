// libFuzzer target for the JSON side of `crumple-save encode` (built by scripts/fuzz). Any
// input must give a record or a short error naming what is wrong, and a record that reads
// must print as JSON that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/crumple-save/json_input.h"
#include "tools/crumple-save/record_json.h"
#include "tools/crumple-save/tool_error.h"

namespace {

// NaN is the one value that differs from itself; the record's own == compares it as such.
bool SameAfterJson(const crumple::SavedValues& a, const crumple::SavedValues& b) {
    return crumple::save_tool::RecordToJson(a).dump() == crumple::save_tool::RecordToJson(b).dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace crumple::save_tool;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    crumple::SavedValues record;
    try {
        record = RecordFromJson(ParseRecordJson(text, "stdin"));
    } catch (const ToolError& error) {
        std::string_view message = error.what();
        // Quotes stay excerpts: the message never grows with the input.
        if (message.empty() || message.size() > 400) __builtin_trap();
        return 0;
    }
    crumple::SavedValues again = RecordFromJson(ParseRecordJson(RecordToJson(record).dump(), "again"));
    if (!SameAfterJson(record, again)) __builtin_trap();
    return 0;
}
