#pragma once

#include "messages.h"
#include "mode.h"

#include <string>
#include <string_view>

// One item under cwrank's options: in either breadth-first order, within the
// window's depth limit or of any depth (on GMP numbers), with the node's
// description for --info.
namespace cli {

// Appends the item's result line to out, or gives the refusal (out then
// unchanged). Msg::none when the item converted.
cw::Msg convertrich(std::string_view item, const Mode& mode, std::string& out);

// The result line for a rank, known to be valid in the mode: its fraction,
// or its description for --info.
void appendrank(std::string_view rank, const Mode& mode, std::string& out);

} // namespace cli
