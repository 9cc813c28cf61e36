#pragma once
// The header of SQLite's write-ahead journal ("<store>-wal"): whether a journal left beside a
// store can be applied at all. A journal whose header is damaged is silently ignored by SQLite,
// and with it every commit it still holds; the store keeps such a journal aside instead.
#include <string>

namespace crumple {

enum class WalState {
    Absent,    // no journal, or an empty one
    Readable,  // a header SQLite will apply
    Damaged,   // the header is cut short or does not check out
};

WalState CheckWalHeader(const std::string& walPath);

}  // namespace crumple
