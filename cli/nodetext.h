#pragma once

#include "decimal.h"
#include "item.h"
#include "mode.h"
#include "output.h"

// The text of a result line: the rank of a fraction, the fraction of a rank
// as a/b, or with --info the node's description.
namespace cli {

// The room to leave at out for a 64-bit result line's text ("a/b" of two
// 20-digit terms), with the bytes past it that digits written in words may
// touch.
inline constexpr std::size_t resultroom = 2 * 20 + 1 + decimal::slack;

// A fraction as a/b at out, which has resultroom bytes; returns the end.
inline char* writefraction(char* out, cw::Fraction f)
{
    out = decimal::write(out, f.nom);
    *out++ = '/';
    return decimal::write(out, f.denom);
}

// A fraction of any size as a/b.
void writefraction(const cw::big::Fraction& f, Output& out);

// The result line of a node, without its newline: for an item that was a
// fraction its rank, for one that was a rank its fraction; with --info the
// description either way.
void writenode(const Node& node, bool wasfraction, const Mode& mode, Output& out);

// The --info fields after the fraction and the rank: ", depth 3, parent
// 3/2, ..., continued fraction [0; 1, 1, 2]", of a node whose index in the
// mode's order is known.
void writeplace(const BigNode& node, const Mode& mode, Output& out);

} // namespace cli
