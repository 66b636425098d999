#include "description.h"

#include "ancestry.h"
#include "describednode.h"
#include "describedtext.h"

namespace cw {

namespace {

// The most terms a continued fraction of 64-bit terms has: 93, for two
// neighbouring Fibonacci numbers.
constexpr std::size_t longestcontinuedfraction = 93;

std::vector<std::uint64_t> continuedfraction(Fraction rest)
{
    std::vector<std::uint64_t> terms;
    terms.reserve(longestcontinuedfraction);
    while (rest.denom != 0)
        terms.push_back(nextterm(rest));
    return terms;
}

struct Digits {
    void operator()(std::string& out, Term n) const { appendnumber(out, n); }
    void operator()(std::string& out, Rank n) const { appendnumber(out, static_cast<Term>(n)); }
};

} // namespace

Description describe(Fraction f, Order order)
{
    // The walk up finds no rank for a node deeper than maxdepth.
    return describe(f, order, rankin(f, order), neighbours(f, order));
}

Description describe(Fraction f, Order order, std::optional<Rank> rank, const Neighbours& near)
{
    return described::describenode(f, order, continuedfraction(f), rank, near, described::Marks::pastlimit);
}

std::vector<Run> pathruns(const std::vector<std::uint64_t>& continuedfraction, Order order)
{
    std::vector<Run> runs;
    for (const Step& s : pathsteps(continuedfraction, order))
        runs.push_back({s.right ? Side::right : Side::left, s.length});
    return runs;
}

std::string infotext(const Description& d)
{
    return described::infotext(d, Digits {});
}

std::string placetext(const Description& d)
{
    return described::placetext(d, Digits {});
}

std::string bitstext(const Description& d)
{
    return described::bitstext(d);
}

} // namespace cw
