#include "bigtree.h"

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

Int reversepath(const Int& index)
{
    std::string bits = index.get_str(2);
    std::reverse(bits.begin() + 1, bits.end());
    return Int(bits, 2);
}

namespace {

std::optional<Int> cwindex(const Int& nom, const Int& denom, std::uint64_t maxdepth)
{
    Int n = nom;
    Int d = denom;
    Int index = 0;
    Int q;
    std::uint64_t depth = 0;
    // Walking up, the first steps are the lowest path bits.
    while (n != d) {
        const bool right = n > d;
        Int& big = right ? n : d;
        const Int& small = right ? d : n;
        mpz_fdiv_qr(q.get_mpz_t(), big.get_mpz_t(), big.get_mpz_t(), small.get_mpz_t());
        if (big == 0) { // small is 1: the run ends at the root
            q -= 1;
            big = 1;
        }
        if (!q.fits_ulong_p() || q.get_ui() > maxdepth - depth)
            return std::nullopt;
        const auto run = q.get_ui();
        if (right && run < 64) {
            for (std::uint64_t bit = depth; bit < depth + run; ++bit)
                mpz_setbit(index.get_mpz_t(), bit);
        } else if (right) { // a long run of ones, a word at a time
            Int ones = 1;
            mpz_mul_2exp(ones.get_mpz_t(), ones.get_mpz_t(), run);
            ones -= 1;
            mpz_mul_2exp(ones.get_mpz_t(), ones.get_mpz_t(), depth);
            index |= ones;
        }
        depth += run;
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

std::optional<Fraction> cwparent(const Fraction& f)
{
    if (f.nom == f.denom)
        return std::nullopt;
    if (f.denom < f.nom)
        return Fraction {f.nom - f.denom, f.denom};
    return Fraction {f.nom, f.denom - f.nom};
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
    auto index = cwindex(nom, denom, maxdepth);
    if (index && order == Order::sb)
        index = reversepath(*index);
    return index;
}

Fraction index2fraction(const Int& index, Order order)
{
    return cwfraction(order == Order::sb ? reversepath(index) : index);
}

std::string pathletters(const Int& index)
{
    std::string letters = index.get_str(2).substr(1);
    if (letters.empty())
        return "-";
    for (char& c : letters)
        c = c == '1' ? 'R' : 'L';
    return letters;
}

std::vector<Int> continuedfraction(Fraction f)
{
    std::vector<Int> terms;
    Int q;
    while (f.denom != 0) {
        mpz_fdiv_qr(q.get_mpz_t(), f.nom.get_mpz_t(), f.nom.get_mpz_t(), f.denom.get_mpz_t());
        terms.push_back(q);
        std::swap(f.nom, f.denom);
    }
    return terms;
}

Neighbours neighbours(const Fraction& f, Order order)
{
    switch (order) {
    case Order::cw:
        return {cwparent(f), {f.nom, f.nom + f.denom}, {f.nom + f.denom, f.denom}};
    case Order::sb:
        return sbneighbours(f);
    }
    return {}; // not reached: every order is named above
}

} // namespace cw::big
