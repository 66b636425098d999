#include "bigtree.h"

#include "bigorders.h"

#include "describednode.h"
#include "describedtext.h"
#include "terms.h"

#include <algorithm>
#include <limits>

namespace cw::big {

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

Int depth(const Fraction& f)
{
    return termsum(f) - 1;
}

namespace {

std::uint64_t reversed(std::uint64_t w)
{
    w = ((w >> 1) & 0x5555555555555555) | ((w & 0x5555555555555555) << 1);
    w = ((w >> 2) & 0x3333333333333333) | ((w & 0x3333333333333333) << 2);
    w = ((w >> 4) & 0x0F0F0F0F0F0F0F0F) | ((w & 0x0F0F0F0F0F0F0F0F) << 4);
    return __builtin_bswap64(w);
}

} // namespace

// The words in reverse order, each reversed, hold the path reversed at the
// top; shifted down, it lies below the leading one again.
Int reversepath(const Int& index)
{
    static_assert(GMP_NUMB_BITS == 64, "a limb is a 64-bit word");
    const std::uint64_t n = depth(index);
    if (n == 0)
        return index;
    const auto size = static_cast<mp_size_t>((n + 63) / 64);
    Int path = index;
    mpz_clrbit(path.get_mpz_t(), n);
    Int out;
    const mp_limb_t* from = mpz_limbs_read(path.get_mpz_t());
    const auto used = static_cast<mp_size_t>(mpz_size(path.get_mpz_t()));
    mp_limb_t* to = mpz_limbs_write(out.get_mpz_t(), size);
    for (mp_size_t i = 0; i < size; ++i)
        to[size - 1 - i] = i < used ? reversed(from[i]) : 0;
    mpz_limbs_finish(out.get_mpz_t(), size);
    mpz_fdiv_q_2exp(out.get_mpz_t(), out.get_mpz_t(), static_cast<mp_bitcnt_t>(size) * 64 - n);
    mpz_setbit(out.get_mpz_t(), n);
    return out;
}

namespace {

// The bits of an index, written from the lowest up a run at a time, a
// word of ones at a time.
class IndexBits {
public:
    void run(std::uint64_t length, bool ones)
    {
        const std::uint64_t end = top_ + length;
        limbs_.resize(end / bits + 1);
        if (ones)
            for (std::uint64_t at = top_; at < end;) {
                const std::uint64_t within = at % bits, count = std::min(end - at, bits - within);
                limbs_[at / bits] |= (count == bits ? ~mp_limb_t(0) : ((mp_limb_t(1) << count) - 1)) << within;
                at += count;
            }
        top_ = end;
    }
    // The index: the bits so far under a leading one.
    Int index()
    {
        limbs_[top_ / bits] |= mp_limb_t(1) << (top_ % bits);
        Int index;
        const auto size = static_cast<mp_size_t>(limbs_.size());
        std::copy(limbs_.begin(), limbs_.end(), mpz_limbs_write(index.get_mpz_t(), size));
        mpz_limbs_finish(index.get_mpz_t(), size);
        return index;
    }
    std::uint64_t depth() const { return top_; }

private:
    static constexpr std::uint64_t bits = GMP_NUMB_BITS;
    std::vector<mp_limb_t> limbs_ {0};
    std::uint64_t top_ = 0;
};

// The terms a0, a1, ... of the continued fraction are the runs of the path
// from the bottom up, ones and zeros in turn, the last one step short. A
// term is written when the next one shows it is not the last; any term, the
// last one step short, that passes maxdepth refuses the node at once.
// next(term) gives the terms, saturated at 2^64 - 1, and false after them.
template <typename Next> std::optional<Int> cwindex(Next next, std::uint64_t maxdepth)
{
    IndexBits bits;
    bool ones = true;
    std::optional<std::uint64_t> pending;
    std::uint64_t term;
    while (next(term)) {
        if (pending) {
            if (*pending > maxdepth - bits.depth())
                return std::nullopt;
            bits.run(*pending, ones);
            ones = !ones;
        }
        if (term > 0 && term - 1 > maxdepth - bits.depth())
            return std::nullopt;
        pending = term;
    }
    bits.run(*pending - 1, ones);
    return bits.index();
}

// The runs of equal bits from the lowest up are the terms of the
// continued fraction, the last one step longer.
Fraction cwfraction(const Int& index)
{
    const std::uint64_t top = depth(index);
    FromTerms terms;
    std::uint64_t at = 0;
    bool ones = true;
    do {
        const std::uint64_t end
            = std::min<std::uint64_t>(ones ? mpz_scan0(index.get_mpz_t(), at) : mpz_scan1(index.get_mpz_t(), at), top);
        terms.add(end - at + static_cast<std::uint64_t>(end == top));
        at = end;
        ones = !ones;
    } while (at < top);
    return terms.fraction();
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

// A Calkin-Wilf index as the order's, refused where the order puts it past
// maxdepth (an L index can be one row deeper than the Calkin-Wilf one: n/1).
std::optional<Int> ordered(std::optional<Int> index, std::uint64_t maxdepth, Order order)
{
    if (!index)
        return std::nullopt;
    Int found = fromcalkinwilf(*index, order);
    if (depth(found) > maxdepth)
        return std::nullopt;
    return found;
}

} // namespace

std::optional<Int> fraction2index(const Int& nom, const Int& denom, std::uint64_t maxdepth, Order order)
{
    if (nom == 0) // only the L tree holds 0/1, as its root
        return denom == 1 && !entry(order).samerows ? std::optional<Int>(1) : std::nullopt;
    Terms terms({nom, denom});
    return ordered(cwindex([&terms](std::uint64_t& term) { return terms.next(term); }, maxdepth), maxdepth, order);
}

std::optional<Int> terms2index(const std::vector<Int>& terms, std::uint64_t maxdepth, Order order)
{
    if (terms.size() == 1 && terms.front() == 0) // 0/1
        return !entry(order).samerows ? std::optional<Int>(1) : std::nullopt;
    auto at = terms.begin();
    auto index = cwindex(
        [&](std::uint64_t& term) {
            if (at == terms.end())
                return false;
            term = at->fits_ulong_p() ? at->get_ui() : std::numeric_limits<std::uint64_t>::max();
            ++at;
            return true;
        },
        maxdepth);
    return ordered(std::move(index), maxdepth, order);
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
std::vector<std::uint64_t> continuedfraction(const Fraction& f)
{
    std::vector<std::uint64_t> terms;
    Terms source(f);
    std::uint64_t term;
    while (source.next(term))
        terms.push_back(term);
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
