#pragma once
// A failure the tool reports as "crumple-save: <message>" with exit code 1.
#include <stdexcept>

namespace crumple::save_tool {

class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crumple::save_tool
