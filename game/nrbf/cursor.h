#pragma once
// Bounded little-endian reading of a stream. Every read checks the remaining length, and
// every failure throws ReadError naming the byte offset and the record being read.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/nrbf/format.h"

namespace crumple::nrbf {

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    // Errors from here on name this record and where it started.
    void BeginRecord(std::uint8_t type);
    // Back inside a record read earlier, e.g. to read the rest of a class's member values.
    void Enter(RecordType type, std::size_t recordOffset);
    std::size_t recordOffset() const { return recordOffset_; }
    std::uint8_t recordType() const { return static_cast<std::uint8_t>(recordType_); }

    std::uint8_t Byte();
    std::int32_t Int32();
    // A fixed-size little-endian value of 1, 2, 4 or 8 bytes.
    std::uint64_t Bits(int size);
    void Skip(std::size_t count);
    // A LengthPrefixedString: a 7-bit encoded length of at most five bytes, then UTF-8.
    std::string Text();
    // A non-negative Int32 count of items that each take at least minBytesEach bytes, so
    // that no count can promise more items than the input still holds.
    std::int32_t Count(std::string_view what, std::size_t minBytesEach);

    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(std::size_t offset, const std::string& what) const;

private:
    void Need(std::size_t count);
    std::uint32_t TextLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::size_t recordOffset_ = 0;
    int recordType_ = -1;
};

}  // namespace crumple::nrbf
