#pragma once

#include "bigtree.h"
#include "mode.h"
#include "output.h"

// --approx: the best fractions for one number.
namespace cli {

// Writes the best approximations of x (see cw::big::BestFractions),
// one a line, up to the mode's largest denominator: the fraction, its rank in
// the mode's order ("-" for 0/1, which is no node, and for a node deeper
// than the mode goes) and its difference from x; with --info the node's
// other fields follow (only its depth for a node without a rank). The
// caller ends the list with an empty line.
void writeapproximations(const cw::big::Fraction& x, const Mode& mode, Output& out);

} // namespace cli
