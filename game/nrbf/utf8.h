#pragma once
// Stream texts are UTF-8. Invalid bytes are read the way the platform's decoder reads them:
// each maximal invalid subsequence becomes one U+FFFD, so every text we hand on is valid.
#include <string>
#include <string_view>

namespace crumple::nrbf {

std::string RepairUtf8(std::string_view bytes);

}  // namespace crumple::nrbf
