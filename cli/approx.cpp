#include "approx.h"

#include "bestapprox.h"
#include "item.h"
#include "nodetext.h"
#include "scientific.h"

namespace cli {

namespace {

namespace big = cw::big;

void writeline(const big::Approximation& a, const big::Fraction& x, const Mode& mode, Output& out)
{
    writefraction(a.fraction, out);
    out.put(' ');
    const bool node = a.fraction.nom != 0;
    std::optional<big::Int> index;
    if (node && a.sbindex)
        index = big::toorder(big::toorder(*a.sbindex, cw::Order::sb), mode.order); // by way of Calkin-Wilf's
    if (index)
        out.append(big::Int(*index - 1).get_str());
    else
        out.put('-');
    out.put(' ');
    const big::Int difference = a.fraction.nom * x.denom - a.fraction.denom * x.nom;
    out.append(scientific(difference, a.fraction.denom * x.denom));
    if (mode.info && index) {
        writeplace({a.fraction, std::move(*index)}, mode, out);
    } else if (mode.info && node) {
        out.append(", depth ");
        out.append(a.depth.get_str());
    }
    out.endline();
}

} // namespace

void writeapproximations(const big::Fraction& x, const Mode& mode, Output& out)
{
    big::BestApproximations list(x, mode.unbounded ? unboundeddepth : cw::maxdepth);
    while (const auto a = list.next()) {
        if (mode.maxdenominator && a->fraction.denom > *mode.maxdenominator)
            break;
        writeline(*a, x, mode, out);
    }
}

} // namespace cli
