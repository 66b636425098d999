#include "nodetext.h"

#include <string>

namespace cli {

namespace {

namespace big = cw::big;

void write(Output& out, const big::Int& n)
{
    out.append(n.get_str());
}

void write(Output& out, const big::Fraction& f)
{
    writefraction(f, out);
}

// A neighbour as --info shows it: within the window's limits only while its
// terms fit the window's 64-bit terms, and a child below the depth limit,
// which cwrank would refuse as an item, with its depth.
void write(
    Output& out, std::string_view label, const std::optional<big::Fraction>& f, std::uint64_t depth, const Mode& mode)
{
    out.append(label);
    const auto fits = [](const big::Int& n) { return mpz_sizeinbase(n.get_mpz_t(), 2) <= 64; };
    if (!f || !(mode.unbounded || (fits(f->nom) && fits(f->denom)))) {
        out.put('-');
        return;
    }
    write(out, *f);
    if (!mode.unbounded && depth > cw::maxdepth) {
        out.append(" (depth ");
        out.append(std::to_string(depth));
        out.put(')');
    }
}

void writeinfo(const BigNode& node, const Mode& mode, Output& out)
{
    out.append("fraction ");
    write(out, node.fraction);
    out.append(", rank ");
    write(out, big::Int(node.index - 1));
    writeplace(node, mode, out);
}

} // namespace

void writeplace(const BigNode& node, const Mode& mode, Output& out)
{
    const std::uint64_t depth = big::depth(node.index);
    out.append(", depth ");
    out.append(std::to_string(depth));
    const auto near = big::neighbours(node.fraction, mode.order);
    write(out, ", parent ", near.parent, depth - 1, mode);
    write(out, ", left child ", near.leftchild, depth + 1, mode);
    write(out, ", right child ", near.rightchild, depth + 1, mode);
    out.append(", path ");
    out.append(big::pathletters(node.index));
    out.append(", continued fraction [");
    const auto terms = big::continuedfraction(node.fraction);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        out.append(i == 0 ? "" : i == 1 ? "; " : ", ");
        write(out, terms[i]);
    }
    out.put(']');
}

void writefraction(const cw::big::Fraction& f, Output& out)
{
    out.append(f.nom.get_str());
    out.put('/');
    out.append(f.denom.get_str());
}

void writenode(const Node& node, bool wasfraction, const Mode& mode, Output& out)
{
    if (const auto* small = std::get_if<SmallNode>(&node)) {
        if (mode.info)
            writeinfo({big::lift(small->fraction), big::lift(small->index)}, mode, out);
        else if (wasfraction)
            out.advance(decimal::write(out.room(resultroom), small->index - 1));
        else
            out.advance(writefraction(out.room(resultroom), small->fraction));
        return;
    }
    const auto& bignode = std::get<BigNode>(node);
    if (mode.info)
        writeinfo(bignode, mode, out);
    else if (wasfraction)
        write(out, big::Int(bignode.index - 1));
    else
        write(out, bignode.fraction);
}

} // namespace cli
