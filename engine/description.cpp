#include "description.h"

#include "ancestry.h"
#include "describedtext.h"

namespace cw {

namespace {

// The most terms a continued fraction of 64-bit terms has: 93, for two
// neighbouring Fibonacci numbers.
constexpr std::size_t longestcontinuedfraction = 93;

std::optional<Neighbour<Fraction>> neighbour(const std::optional<Fraction>& f, std::uint64_t depth)
{
    return f ? std::optional(Neighbour<Fraction> {*f, depth}) : std::nullopt;
}

struct Digits {
    void operator()(std::string& out, Term n) const { described::appendnumber(out, n); }
    void operator()(std::string& out, Rank n) const { described::appendnumber(out, static_cast<Term>(n)); }
};

} // namespace

Description describe(Fraction f, Order order)
{
    Description d {f, order, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt, {}, false};
    Fraction rest = f;
    std::uint64_t sum = 0;
    d.continuedfraction.reserve(longestcontinuedfraction);
    while (rest.denom != 0) {
        d.continuedfraction.push_back(nextterm(rest));
        sum += d.continuedfraction.back();
    }
    d.depth = sum - 1;
    // Within the limit a child past it is one cwrank would refuse; below
    // it everything is past the limit, and the line says so by its rank.
    d.markdeep = d.depth <= maxdepth;
    if (d.markdeep)
        d.rank = rankin(f, order);
    const auto near = neighbours(f, order);
    d.parent = neighbour(near.parent, d.depth - 1);
    d.leftchild = neighbour(near.leftchild, d.depth + 1);
    d.rightchild = neighbour(near.rightchild, d.depth + 1);
    return d;
}

std::string infotext(const Description& d)
{
    return described::infotext(d, Digits {});
}

std::string placetext(const Description& d)
{
    return described::placetext(d, Digits {});
}

} // namespace cw
