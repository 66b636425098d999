#pragma once

#include "mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// cwrank's command line: the options, and the items or the range.
namespace cli {

// A command line that cannot be carried out; cwrank exits with status 2.
struct UsageError {
    std::string message;
};

struct Command {
    Mode mode;
    std::optional<std::string_view> range; // the text of --range
    std::vector<std::string_view> items;
    bool help = false;
    bool version = false;
    std::optional<std::uint64_t> fareyorder; // --farey N
    bool treechosen = false; // --tree given
};

// The item that stands for the lines of standard input.
inline constexpr std::string_view standardinput = "-";

// Reads the arguments after the program name; throws UsageError.
Command parse(int argc, char* argv[]);

// The text of --help.
std::string_view usage();

} // namespace cli
