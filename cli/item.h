#pragma once

#include "bigtree.h"
#include "messages.h"
#include "mode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One item of cwrank's input: a fraction "a/b", whose rank is wanted, or a
// plain number, a rank whose fraction is wanted. Its text is read into
// numbers once, by the reader of the mode's width (the window's 64-bit
// readers and checks within its limits, GMP numbers with --unbounded), and
// converted here; the fast path for many plain items (PlainBatch) answers
// the items it can exactly as this does and leaves the rest to it.
namespace cli {

// A node as cwrank shows it: its fraction and its index (rank + 1) in the
// mode's order.
struct SmallNode {
    cw::Fraction fraction;
    std::uint64_t index;
};
struct BigNode {
    cw::big::Fraction fraction;
    cw::big::Int index;
};
using Node = std::variant<SmallNode, BigNode>;

struct Converted {
    cw::Msg refusal; // Msg::none when the item converted
    std::string reason; // for a refusal, why, in a few words
    bool wasfraction;
    Node node; // meaningful only when the item converted
};

Converted convert(std::string_view item, const Mode& mode);

// The node at a rank of the mode's order, 0 to maxrank or of any depth.
SmallNode nodeofrank(cw::Rank rank, cw::Order order);
BigNode nodeofrank(const cw::big::Int& rank, cw::Order order);

} // namespace cli
