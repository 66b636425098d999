#pragma once

#include <string>

namespace cli {

// A failed read or write: what failed ("standard output") and errno.
struct IoError {
    std::string what;
    int error;
};

} // namespace cli
