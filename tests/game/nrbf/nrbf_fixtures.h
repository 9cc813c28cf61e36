#pragma once
// The reference streams in tests/fixtures/nrbf (written by a real BinaryFormatter, see the
// README there) and byte-level helpers for building malformed variants of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace crumple::test {

using Bytes = std::vector<std::uint8_t>;

inline std::string FixturePath(const std::string& name) {
    return std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name;
}

inline Bytes ReadFixture(const std::string& name) {
    std::ifstream file(FixturePath(name), std::ios::binary);
    EXPECT_TRUE(file) << "missing fixture " << name;
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// "06 03 00 00 00" -> bytes; text in quotes is taken as its UTF-8 bytes: "'L04' 01".
inline Bytes Hex(const std::string& pattern) {
    Bytes bytes;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == ' ') {
            ++i;
        } else if (pattern[i] == '\'') {
            std::size_t end = pattern.find('\'', i + 1);
            bytes.insert(bytes.end(), pattern.begin() + i + 1, pattern.begin() + end);
            i = end + 1;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(pattern.substr(i, 2), nullptr, 16)));
            i += 2;
        }
    }
    return bytes;
}

// Replaces each occurrence of a byte pattern; the pattern must occur `expected` times
// (0: any number of times, at least once).
inline Bytes Replaced(Bytes bytes, const Bytes& from, const Bytes& to, int expected = 1) {
    int found = 0;
    for (auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end()); it != bytes.end();
         it = std::search(it, bytes.end(), from.begin(), from.end())) {
        ++found;
        it = bytes.insert(bytes.erase(it, it + static_cast<std::ptrdiff_t>(from.size())), to.begin(), to.end());
        it += static_cast<std::ptrdiff_t>(to.size());
    }
    if (expected == 0) {
        EXPECT_GT(found, 0) << "pattern not in the stream";
    } else {
        EXPECT_EQ(found, expected) << "pattern found " << found << " times";
    }
    return bytes;
}

}  // namespace crumple::test
