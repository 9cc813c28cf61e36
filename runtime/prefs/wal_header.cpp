#include "runtime/prefs/wal_header.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace crumple {
namespace {

// The 32-byte header as SQLite's file format lays it out: magic, format version, page size,
// checkpoint sequence, two salts, and a checksum of the first 24 bytes. The magic's low bit
// says in which byte order the checksum adds the words.
constexpr std::size_t kHeaderBytes = 32;
constexpr std::uint32_t kMagicLittle = 0x377f0682;
constexpr std::uint32_t kMagicBig = 0x377f0683;
constexpr std::uint32_t kFormatVersion = 3007000;

using Header = std::array<unsigned char, kHeaderBytes>;

std::uint32_t BigEndian(const Header& h, std::size_t at) {
    return std::uint32_t(h[at]) << 24 | std::uint32_t(h[at + 1]) << 16 | std::uint32_t(h[at + 2]) << 8 | h[at + 3];
}

std::uint32_t LittleEndian(const Header& h, std::size_t at) {
    return std::uint32_t(h[at + 3]) << 24 | std::uint32_t(h[at + 2]) << 16 | std::uint32_t(h[at + 1]) << 8 | h[at];
}

bool ChecksumMatches(const Header& h, bool bigEndianSums) {
    std::uint32_t s0 = 0, s1 = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        s0 += (bigEndianSums ? BigEndian(h, at) : LittleEndian(h, at)) + s1;
        s1 += (bigEndianSums ? BigEndian(h, at + 4) : LittleEndian(h, at + 4)) + s0;
    }
    return s0 == BigEndian(h, 24) && s1 == BigEndian(h, 28);
}

bool PageSizeValid(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

WalState CheckWalHeader(const std::string& walPath) {
    std::ifstream in(walPath, std::ios::binary);
    if (!in) return WalState::Absent;
    Header h{};
    in.read(reinterpret_cast<char*>(h.data()), kHeaderBytes);
    std::streamsize got = in.gcount();
    if (got == 0) return WalState::Absent;
    if (got < static_cast<std::streamsize>(kHeaderBytes)) return WalState::Damaged;
    std::uint32_t magic = BigEndian(h, 0);
    bool valid = (magic == kMagicLittle || magic == kMagicBig) && BigEndian(h, 4) == kFormatVersion &&
                 PageSizeValid(BigEndian(h, 8)) && ChecksumMatches(h, magic == kMagicBig);
    return valid ? WalState::Readable : WalState::Damaged;
}

}  // namespace crumple
