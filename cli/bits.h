#pragma once

#include "item.h"
#include "mode.h"
#include "output.h"

#include <string>

// --bits: a node's index (rank + 1) in the mode's order written in binary,
// a leading 1 and then the path from the root (0 left, 1 right), from its
// description as --info gives it.
namespace cli {

std::string bitsof(const Node& node, const Mode& mode);

// The field after a node's answer: " 1010", or with --info ", bits 1010".
void writebits(const Node& node, const Mode& mode, Output& out);

} // namespace cli
