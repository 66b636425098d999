#include "nodetext.h"

#include "description.h"
#include "runsign.h"

#include <string>

namespace cli {

namespace {

namespace big = cw::big;

// At the window's limits a node is described on 64-bit terms, as the tree
// window describes it; with --unbounded on numbers of any size, its
// neighbours unmarked, whichever width the item was answered in.
void writeinfo(const Node& node, const Mode& mode, Output& out)
{
    const auto* small = std::get_if<SmallNode>(&node);
    if (small && !mode.unbounded) {
        appendruns(out, cw::infotext(cw::describe(small->fraction, mode.order)), mode.runsign);
        return;
    }
    if (small) {
        appendruns(out, big::infotext(big::describe(big::lift(small->fraction), big::lift(small->index), mode.order)),
            mode.runsign);
        return;
    }
    const auto& bignode = std::get<BigNode>(node);
    appendruns(out, big::infotext(big::describe(bignode.fraction, bignode.index, mode.order)), mode.runsign);
}

} // namespace

void writeplace(const BigNode& node, const Mode& mode, Output& out)
{
    if (mode.unbounded) {
        appendruns(out, big::placetext(big::describe(node.fraction, node.index, mode.order)), mode.runsign);
        return;
    }
    // Within the depth limit every term fits 64 bits.
    const cw::Fraction f {node.fraction.nom.get_ui(), node.fraction.denom.get_ui()};
    appendruns(out, cw::placetext(cw::describe(f, mode.order)), mode.runsign);
}

void writefraction(const cw::big::Fraction& f, Output& out)
{
    out.append(f.nom.get_str());
    out.put('/');
    out.append(f.denom.get_str());
}

void writenode(const Node& node, bool wasfraction, const Mode& mode, Output& out)
{
    if (mode.info) {
        writeinfo(node, mode, out);
        return;
    }
    if (const auto* small = std::get_if<SmallNode>(&node)) {
        if (wasfraction)
            out.advance(decimal::write(out.room(resultroom), small->index - 1));
        else
            out.advance(writefraction(out.room(resultroom), small->fraction));
        return;
    }
    const auto& bignode = std::get<BigNode>(node);
    if (wasfraction)
        out.append(big::Int(bignode.index - 1).get_str());
    else
        writefraction(bignode.fraction, out);
}

} // namespace cli
