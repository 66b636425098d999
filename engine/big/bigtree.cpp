#include "bigtree.h"

#include "bigorders.h"

#include "describednode.h"
#include "describedtext.h"
#include "numbertext.h"

#include <algorithm>

namespace cw::big {

std::optional<Int> readnumber(std::string_view text)
{
    const auto digits = numberdigits(text);
    if (!digits)
        return std::nullopt;
    return Int(std::string(*digits), 10);
}

std::uint64_t depth(const Int& index)
{
    return mpz_sizeinbase(index.get_mpz_t(), 2) - 1;
}

Int ones(std::uint64_t n)
{
    Int r;
    mpz_setbit(r.get_mpz_t(), n);
    return r - 1;
}

bool nextterm(Int& nom, Int& denom, Int& term)
{
    if (denom == 0)
        return false;
    mpz_fdiv_qr(term.get_mpz_t(), nom.get_mpz_t(), nom.get_mpz_t(), denom.get_mpz_t());
    swap(nom, denom);
    return true;
}

Int depth(const Fraction& f)
{
    Int nom = f.nom;
    Int denom = f.denom;
    Int sum = -1;
    Int term;
    while (nextterm(nom, denom, term))
        sum += term;
    return sum;
}

Int reversepath(const Int& index)
{
    std::string bits = index.get_str(2);
    std::reverse(bits.begin() + 1, bits.end());
    return Int(bits, 2);
}

namespace {

// The terms a0, a1, ... of the continued fraction are the runs of the path
// from the bottom up, ones and zeros in turn, the last one step short.
std::optional<Int> cwindex(const Int& nom, const Int& denom, std::uint64_t maxdepth)
{
    Int n = nom;
    Int d = denom;
    Int index = 0;
    std::uint64_t depth = 0;
    bool right = true;
    Int term;
    while (nextterm(n, d, term)) {
        if (d == 0) // the last term: its last step would be the node itself
            term -= 1;
        if (!term.fits_ulong_p() || term.get_ui() > maxdepth - depth)
            return std::nullopt;
        const auto run = term.get_ui();
        if (right && run < 64) {
            for (std::uint64_t bit = depth; bit < depth + run; ++bit)
                mpz_setbit(index.get_mpz_t(), bit);
        } else if (right) { // a long run of ones, a word at a time
            Int bits = ones(run);
            mpz_mul_2exp(bits.get_mpz_t(), bits.get_mpz_t(), depth);
            index |= bits;
        }
        depth += run;
        right = !right;
    }
    mpz_setbit(index.get_mpz_t(), depth);
    return index;
}

Fraction cwfraction(const Int& index)
{
    // Runs of equal bits, found from the lowest bit up and applied from the root down.
    struct Run {
        bool ones;
        std::uint64_t length;
    };
    std::vector<Run> runs;
    const std::uint64_t top = depth(index);
    for (std::uint64_t at = 0; at < top;) {
        const bool ones = mpz_tstbit(index.get_mpz_t(), at);
        const std::uint64_t end
            = std::min<std::uint64_t>(ones ? mpz_scan0(index.get_mpz_t(), at) : mpz_scan1(index.get_mpz_t(), at), top);
        runs.push_back({ones, end - at});
        at = end;
    }
    Fraction f {1, 1};
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->ones)
            mpz_addmul_ui(f.nom.get_mpz_t(), f.denom.get_mpz_t(), run->length);
        else
            mpz_addmul_ui(f.denom.get_mpz_t(), f.nom.get_mpz_t(), run->length);
    }
    return f;
}

Neighbours sbneighbours(const Fraction& f)
{
    // f is the mediant of p/q and r/s with n*q - d*p = 1, 0 < q <= d.
    Int q;
    mpz_invert(q.get_mpz_t(), f.nom.get_mpz_t(), f.denom.get_mpz_t());
    if (q == 0)
        q = f.denom;
    const Int p = (f.nom * q - 1) / f.denom;
    const Int r = f.nom - p;
    const Int s = f.denom - q;
    Neighbours out {std::nullopt, {f.nom + p, f.denom + q}, {f.nom + r, f.denom + s}};
    // The parent is the deeper of the two, the one with the larger terms;
    // the root lies between 0/1 and 1/0, which are no nodes.
    if (p + q > r + s)
        out.parent = Fraction {p, q};
    else if (r + s > p + q)
        out.parent = Fraction {r, s};
    return out;
}

} // namespace

std::optional<Int> fraction2index(const Int& nom, const Int& denom, std::uint64_t maxdepth, Order order)
{
    if (nom == 0) // only the L tree holds 0/1, as its root
        return denom == 1 && !entry(order).samerows ? std::optional<Int>(1) : std::nullopt;
    // An L index can be one row deeper than the Calkin-Wilf one (n/1).
    const auto index = cwindex(nom, denom, maxdepth);
    if (!index)
        return std::nullopt;
    Int ordered = fromcalkinwilf(*index, order);
    if (depth(ordered) > maxdepth)
        return std::nullopt;
    return ordered;
}

Fraction index2fraction(const Int& index, Order order)
{
    const auto cw = tocalkinwilf(index, order);
    if (!cw)
        return {0, 1};
    return cwfraction(*cw);
}

Neighbours neighbours(const Fraction& f, Order order)
{
    const auto sternbrocot = [](const Fraction& g) {
        Neighbours sb = sbneighbours(g);
        return NeighboursOf<Fraction> {std::move(sb.parent), std::move(sb.leftchild), std::move(sb.rightchild)};
    };
    const auto fits = [](const Int& nom, const Int& denom) { return std::optional<Fraction>(Fraction {nom, denom}); };
    const auto up = [](const Fraction& g) { return g.nom; };
    const Int fdepth = f.nom == 0 ? Int(0) : depth(f);
    auto near = nearbyof<Fraction, Int>(f, order, sternbrocot, fits, up, fdepth);
    return {std::move(near.parent), std::move(*near.leftchild), std::move(*near.rightchild)};
}

namespace {

// The terms of f's continued fraction; each fits 64 bits, as they add up to
// f's depth plus one.
std::vector<std::uint64_t> continuedfraction(Fraction f)
{
    std::vector<std::uint64_t> terms;
    Int term;
    while (nextterm(f.nom, f.denom, term))
        terms.push_back(term.get_ui());
    return terms;
}

void digits(std::string& out, const Int& n)
{
    out += n.get_str();
}

} // namespace

Description describe(const Fraction& f, const std::optional<Int>& index, Order order)
{
    return described::describenode(f, order, continuedfraction(f),
        index ? std::optional<Int>(*index - 1) : std::nullopt, neighbours(f, order), described::Marks::none);
}

std::string infotext(const Description& d)
{
    return described::infotext(d, digits);
}

std::string placetext(const Description& d)
{
    return described::placetext(d, digits);
}

std::string bitstext(const Description& d)
{
    return described::bitstext(d);
}

} // namespace cw::big
