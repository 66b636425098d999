#pragma once

#include "item.h"
#include "mode.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Items that name a node by the way down to it: its path from the root in
// the mode's order ("LRL", or a run at a time, "R×3 L×2", "L×2R", as --info
// writes long paths), or its index (rank + 1) in binary with its leading 1,
// after 0b ("0b1010", or "0b1 1×3 0×2" as --bits writes long ones). Every
// order's children of index i are 2i and 2i + 1, so both are the index's
// bits; the item is then the rank of that index, answered as a typed rank
// is. A run's sign is ×, x or the locale's × as cwrank writes it; steps and
// runs may stand apart by blanks. The root's path is empty (--info writes
// it as "-"): the root is named by 0b1 or by its rank, 0.
namespace cli {

enum class Naming : std::uint8_t { path, bits };

// How text (white space around it aside) names a node: a path when it
// begins with L or R, bits when it begins with 0b; a line that is only "-"
// counts as a path, to be refused with the root's names. Nothing for a
// number or anything else.
std::optional<Naming> namingof(std::string_view text);

// The item of text that namingof found naming a node: the node's rank as
// rankitem decides it, or a refusal (ongeldige rangorde for text that is
// no path or no bits, te hoge rangorde past the mode's depth limit, 62 or
// unboundeddepth, decided before any number of that size is made).
Item readpath(std::string_view text, Naming naming, const Mode& mode);

} // namespace cli
