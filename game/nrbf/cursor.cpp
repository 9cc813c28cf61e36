/*
 * Reads numbers, counts and text from a byte span by moving one offset forward. The reads check
 * the bytes left through Need before they touch the span, and failures end in FailAt, which adds
 * the record last set by BeginRecord or Enter to the message.
 */
#include "game/nrbf/cursor.h"

#include "game/nrbf/utf8.h"

namespace crumple::nrbf {

void Cursor::BeginRecord(std::uint8_t type) {
    recordOffset_ = offset_ - 1;  // the type byte has just been read
    recordType_ = type;
}

void Cursor::Enter(RecordType type, std::size_t recordOffset) {
    recordOffset_ = recordOffset;
    recordType_ = static_cast<int>(type);
}

void Cursor::Fail(const std::string& what) const { FailAt(offset_, what); }

void Cursor::FailAt(std::size_t offset, const std::string& what) const {
    // Until a record has begun recordType_ is -1, and the message gives the byte offset alone.
    std::string where = "at byte " + std::to_string(offset);
    // A failure at a record's first byte is about the record itself, which the text names.
    if (recordType_ >= 0 && offset != recordOffset_) {
        where += " (" + RecordName(static_cast<std::uint8_t>(recordType_)) +
                 " record starting at byte " + std::to_string(recordOffset_) + ")";
    }
    throw ReadError(where + ": " + what);
}

void Cursor::Need(std::size_t count) {
    // Compares with what is left instead of adding count to the offset, so a huge count cannot
    // overflow the sum.
    if (count > remaining()) {
        Fail("truncated: " + std::to_string(count) + (count == 1 ? " more byte" : " more bytes") +
             " needed, " + std::to_string(remaining()) + " left");
    }
}

std::uint8_t Cursor::Byte() {
    Need(1);
    return bytes_[offset_++];
}

std::uint64_t Cursor::Bits(int size) {
    Need(static_cast<std::size_t>(size));
    std::uint64_t value = 0;
    // Lowest byte first: 0x34 0x12 gives 0x1234. Each byte is widened before the shift, as shifts
    // of up to 56 bits need a 64-bit operand.
    for (int i = 0; i < size; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += static_cast<std::size_t>(size);
    return value;
}

std::int32_t Cursor::Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4))); }

void Cursor::Skip(std::size_t count) {
    Need(count);
    offset_ += count;
}

std::uint32_t Cursor::TextLength() {
    std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        std::uint8_t b = Byte();
        // Seven bits a byte, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= std::uint32_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) return length;
    }
    // The fifth byte holds the top bits of a 31-bit length and has no continuation.
    std::uint8_t last = Byte();
    if (last > 0x07) FailAt(start, "string length does not fit in 31 bits");
    return length | std::uint32_t{last} << 28;
}

std::string Cursor::Text() {
    std::uint32_t length = TextLength();
    Need(length);
    std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    // Moves by the stored length, whatever length the repaired text has.
    offset_ += length;
    return RepairUtf8(raw);
}

std::int32_t Cursor::Count(std::string_view what, std::size_t minBytesEach) {
    std::size_t start = offset_;
    std::int32_t count = Int32();
    if (count < 0) FailAt(start, std::string(what) + " is negative (" + std::to_string(count) + ")");
    // With 10 bytes left and 4 bytes each, a count of 2 passes and 3 fails. A minBytesEach of 0
    // turns the check off.
    if (minBytesEach > 0 && static_cast<std::size_t>(count) > remaining() / minBytesEach) {
        FailAt(start, std::string(what) + " " + std::to_string(count) +
                          " is more than the " + std::to_string(remaining()) +
                          " bytes left can hold");
    }
    return count;
}

}  // namespace crumple::nrbf
