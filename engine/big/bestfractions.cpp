/*
 * Turns each approximation from list_ into a row with its rank in the chosen order and its signed
 * difference from x.
 */
#include "bestfractions.h"

#include "bigorders.h"

#include "scientific.h"

namespace cw::big {

BestFractions::BestFractions(const Fraction& x, std::optional<Int> maxdenominator, std::uint64_t maxdepth, Order order)
    : x_(x)
    , maxdenominator_(std::move(maxdenominator))
    , order_(order)
    , list_(x, maxdepth)
{
}

std::optional<BestFraction> BestFractions::next()
{
    auto a = list_.next();
    // Denominators only increase, so the first one too large ends the list.
    if (!a || (maxdenominator_ && a->fraction.denom > *maxdenominator_))
        return std::nullopt;
    std::optional<Int> rank;
    if (a->fraction.nom != 0 && a->sbindex) // by way of the Calkin-Wilf index
        rank = Int(fromcalkinwilf(reversepath(*a->sbindex), order_) - 1);
    // The numerator over the product of denominators: 3/1 against 7/2 gives 3 * 2 - 1 * 7 = -1,
    // over 2.
    const Int difference = a->fraction.nom * x_.denom - a->fraction.denom * x_.nom;
    std::string text = scientific(difference, a->fraction.denom * x_.denom);
    return BestFraction {std::move(a->fraction), std::move(rank), std::move(a->depth), std::move(text)};
}

} // namespace cw::big
