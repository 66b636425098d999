/*
 * Writes one line per row that ApproxRows yields, each row fetched only once the line before it is
 * written, so a long list is never held whole.
 */
#include "approx.h"

#include "approxrows.h"
#include "item.h"
#include "nodetext.h"

namespace cli {

namespace {

namespace big = cw::big;

void writeline(big::BestFraction& row, const Mode& mode, Output& out)
{
    writefraction(row.fraction, out);
    out.put(' ');
    if (!mode.norank) {
        if (row.rank)
            out.append(row.rank->get_str());
        else
            out.put('-');
        out.put(' ');
    }
    out.append(row.difference);
    if (mode.info && row.rank) {
        // A tree index is the rank plus 1, so rank 5 becomes index 6. The fraction is moved out,
        // so nothing below may read it.
        writeplace({std::move(row.fraction), big::Int(*row.rank + 1)}, mode, out);
    } else if (mode.info && row.fraction.nom != 0) {
        out.append(", depth ");
        out.append(row.depth.get_str());
    }
    out.endline();
}

} // namespace

void writeapproximations(const big::Fraction& x, const Mode& mode, Output& out)
{
    ApproxRows rows(x, mode);
    while (auto row = rows.next())
        writeline(*row, mode, out);
}

} // namespace cli
