#pragma once

#include "item.h"
#include "mode.h"
#include "output.h"

#include <cstddef>
#include <string_view>

// --json: one JSON object a line (JSON Lines) for each input line, from the
// same decided item as the text form, with a field for everything the text
// form carries. Numbers above 2^53, which a double cannot hold exactly, are
// written as strings of their digits; bytes of the item that are not
// printable ASCII as \u00XX, so that the output is valid JSON (and UTF-8)
// for any input.
namespace cli::json {

// The object of one line, without its newline: where and number name it
// ("line", 3), text is the item as read.
void writeitem(
    const Item& item, std::string_view text, std::string_view where, std::size_t number, const Mode& mode, Output& out);

// The object of one rank of --range, without its newline.
void writerank(const Node& node, const Mode& mode, Output& out);

} // namespace cli::json
