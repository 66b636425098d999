/*
 * Writes a node's index in binary by describing the node in the mode's order and taking the bits
 * from that description.
 */
#include "bits.h"

#include "description.h"
#include "runsign.h"

namespace cli {

std::string bitsof(const Node& node, const Mode& mode)
{
    namespace big = cw::big;
    const auto* small = std::get_if<SmallNode>(&node);
    if (small && !mode.unbounded)
        return cw::bitstext(cw::describe(small->fraction, mode.order));
    // With --unbounded a small node is lifted to GMP too, and its index is passed along with the
    // fraction.
    if (small)
        return big::bitstext(big::describe(big::lift(small->fraction), big::lift(small->index), mode.order));
    const auto& bignode = std::get<BigNode>(node);
    return big::bitstext(big::describe(bignode.fraction, bignode.index, mode.order));
}

void writebits(const Node& node, const Mode& mode, Output& out)
{
    out.append(mode.info ? ", bits " : " ");
    appendruns(out, bitsof(node, mode), mode.runsign);
}

} // namespace cli
