#pragma once

#include "item.h"
#include "mode.h"
#include "output.h"

#include <cstdint>
#include <string_view>

// --json: one JSON object a line (JSON Lines) for each input line and each
// rank of --range, from the same decided item as the text form, with a
// field for everything the text form carries, in one layout for every mode
// (jsontext.h): the item's head, then its answer or its refusal. A field
// with nothing to hold (the root's parent, a rank past the mode's depth
// limit) is left out, never null, so that each field has one JSON type.
namespace cli::json {

// The object of one item, without its newline: from and number name it
// (line 3), text is the item as read.
void writeitem(const Item& item, std::string_view text, From from, std::uint64_t number, const Mode& mode, Output& out);

// The object of one rank of --range, the number-th of the range, as the item
// of that rank would be answered; without its newline.
void writerank(const Node& node, std::uint64_t number, const Mode& mode, Output& out);

} // namespace cli::json
