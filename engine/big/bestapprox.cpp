#include "bestapprox.h"

namespace cw::big {

namespace {

// |p/q - x| times q * x.denom.
Int distance(const Fraction& f, const Fraction& x)
{
    return abs(f.nom * x.denom - f.denom * x.nom);
}

Fraction lowest(const Fraction& x)
{
    const Int factor = gcd(x.nom, x.denom);
    return {x.nom / factor, x.denom / factor};
}

} // namespace

BestApproximations::BestApproximations(const Fraction& x, std::uint64_t maxdepth)
    : x_(x)
    , maxdepth_(maxdepth)
    , terms_(lowest(x))
{
}

bool BestApproximations::nextterm(Int& term)
{
    if (!lookahead_)
        return terms_.next(term);
    term = std::move(*lookahead_);
    lookahead_.reset();
    return true;
}

// The whole number nearest x: its integer part a0, or a0 + 1 when x lies
// past the middle, which is when the next term is 1 (it is not the last).
Approximation BestApproximations::start()
{
    Int a0;
    nextterm(a0); // x has a denominator, so a first term
    Int a1;
    if (terms_.next(a1))
        lookahead_ = std::move(a1);
    const bool up = lookahead_ && *lookahead_ == 1;
    const Int whole = up ? Int(a0 + 1) : a0;
    // The first run: a0 right steps from the root, through 2/1, 3/1, ...
    last_ = {a0, 1};
    runstart_ = a0;
    if (a0 <= maxdepth_)
        runindex_ = ones(a0.get_ui() + 1);
    bestdistance_ = distance({whole, 1}, x_);
    bestdenom_ = 1;
    Approximation a {{whole, 1}, whole - 1, std::nullopt};
    if (whole >= 1 && whole - 1 <= maxdepth_)
        a.sbindex = ones(whole.get_ui());
    return a;
}

bool BestApproximations::nextrun()
{
    if (term_ != 0) { // past the run just walked
        const Fraction next {prev_.nom + term_ * last_.nom, prev_.denom + term_ * last_.denom};
        prev_ = last_;
        last_ = next;
        if (runindex_ && runstart_ + term_ <= maxdepth_) {
            const auto length = term_.get_ui();
            mpz_mul_2exp(runindex_->get_mpz_t(), runindex_->get_mpz_t(), length);
            if (rightrun_)
                *runindex_ |= ones(length);
        } else {
            runindex_.reset();
        }
        runstart_ += term_;
    }
    rightrun_ = !rightrun_; // the first run after a0's right steps goes left
    if (!nextterm(term_))
        return false;
    j_ = term_ / 2;
    if (j_ == 0)
        j_ = 1;
    candidate_ = {prev_.nom + j_ * last_.nom, prev_.denom + j_ * last_.denom};
    return true;
}

std::optional<Int> BestApproximations::indexat(const Int& steps) const
{
    if (!runindex_ || runstart_ + steps > maxdepth_)
        return std::nullopt;
    const auto n = steps.get_ui();
    Int index = *runindex_;
    mpz_mul_2exp(index.get_mpz_t(), index.get_mpz_t(), n);
    if (rightrun_)
        index |= ones(n);
    return index;
}

std::optional<Approximation> BestApproximations::next()
{
    if (!started_) {
        started_ = true;
        return start();
    }
    for (;;) {
        if (ended_)
            return std::nullopt;
        if (term_ == 0 || j_ > term_) {
            ended_ = !nextrun();
            continue;
        }
        const Fraction f = candidate_;
        const Int steps = j_ - 1;
        candidate_.nom += last_.nom;
        candidate_.denom += last_.denom;
        ++j_;
        if (f.denom == 1)
            continue; // the start has taken the nearest whole number
        Int d = distance(f, x_);
        if (d * bestdenom_ >= bestdistance_ * f.denom)
            continue; // a run's middle node, no closer than where it began
        bestdistance_ = std::move(d);
        bestdenom_ = f.denom;
        return Approximation {f, runstart_ + steps, indexat(steps)};
    }
}

} // namespace cw::big
