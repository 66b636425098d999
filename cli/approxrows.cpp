/*
 * Picks its source of rows once, in the constructor: a walk that computes each row on demand, or a
 * ready vector of fractions that next() turns into rows. x is kept by reference, so it must
 * outlive the object.
 */
#include "approxrows.h"

#include "closest.h"

namespace cli {

namespace big = cw::big;

ApproxRows::ApproxRows(const big::Fraction& x, const Mode& mode)
    : x_(x)
    , maxdepth_(mode.unbounded ? unboundeddepth : cw::maxdepth)
    , order_(mode.order)
{
    switch (mode.rows) {
    case ApproxPick::all:
        all_.emplace(x, mode.maxdenominator, maxdepth_, order_);
        break;
    case ApproxPick::convergents:
        picked_ = big::convergents(x, mode.maxdenominator);
        break;
    case ApproxPick::last:
        picked_.push_back(mode.maxdenominator ? big::closest(x, *mode.maxdenominator) : x);
        break;
    }
}

std::optional<big::BestFraction> ApproxRows::next()
{
    if (all_)
        return all_->next();
    if (taken_ == picked_.size())
        return std::nullopt;
    // Each picked fraction is moved out, so it can be given once.
    return big::bestfraction(std::move(picked_[taken_++]), x_, maxdepth_, order_);
}

} // namespace cli
