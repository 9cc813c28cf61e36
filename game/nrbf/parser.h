#pragma once
// Reads a whole .NET binary object-graph stream into its object graph, whatever types it
// holds. Any input is safe: malformed bytes throw ReadError naming the byte offset and the
// record. Work and memory are bounded by the input length: counts are checked against the
// bytes left, nested objects are read with an explicit stack, not by recursion, and null
// runs in arrays take no memory.
#include <cstdint>
#include <span>

#include "game/nrbf/cursor.h"
#include "game/nrbf/graph.h"

namespace crumple::nrbf {

Graph ParseGraph(std::span<const std::uint8_t> bytes);

}  // namespace crumple::nrbf
