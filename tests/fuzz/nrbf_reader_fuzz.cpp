// libFuzzer target for the saved-record reader (built by scripts/fuzz). Any input must give a
// record or an error message, and a record that reads must write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/nrbf/reader.h"
#include "game/nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace crumple;
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(std::span(data, size));
    if (!read.record) {
        if (read.error.empty()) __builtin_trap();
        return 0;
    }
    std::vector<std::uint8_t> written = nrbf::WriteSavedValues(*read.record);
    nrbf::SavedValuesReadResult again = nrbf::ReadSavedValues(written);
    if (!again.record || !(*again.record == *read.record)) __builtin_trap();
    if (nrbf::WriteSavedValues(*again.record) != written) __builtin_trap();
    return 0;
}
