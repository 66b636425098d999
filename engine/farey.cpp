#include "farey.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cw::farey {

namespace {

__extension__ typedef __int128 Signed;

std::uint64_t isqrt(std::uint64_t x)
{
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(x)));
    while (r > 0 && r * r > x)
        --r;
    while ((r + 1) * (r + 1) <= x)
        ++r;
    return r;
}

// The inverse of a modulo b (b >= 2, gcd(a, b) = 1), in 1 .. b - 1.
std::uint64_t inverse(std::uint64_t a, std::uint64_t b)
{
    Signed r0 = a % b, r1 = b, s0 = 1, s1 = 0;
    while (r1 != 0) {
        const Signed q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        s0 = std::exchange(s1, s0 - q * s1);
    }
    const Signed m = static_cast<Signed>(b);
    return static_cast<std::uint64_t>(((s0 % m) + m) % m);
}

// sum of floor((a i + c) / m) for i = 0 .. count - 1, by the Euclid-like
// reduction (a and m swap roles each round). Every product stays below
// count * m, which the callers keep under 2^128.
Count floorsum(Count count, Count m, Count a, Count c)
{
    Count sum = 0;
    for (;;) {
        if (a >= m) {
            sum += count * (count - 1) / 2 * (a / m);
            a %= m;
        }
        if (c >= m) {
            sum += count * (c / m);
            c %= m;
        }
        const Count top = a * count + c;
        if (top < m)
            return sum;
        count = top / m;
        c = top % m;
        std::swap(m, a);
    }
}

// The largest Farey pair around x = num/den: consecutive terms l <= x < r
// of F_n, by the Stern-Brocot descent taken a run at a time (a step per
// partial quotient). 0 <= num < den; num * n and den * n below 2^128.
struct Pair {
    Fraction left;
    Fraction right;
};
Pair around(Count num, Count den, std::uint64_t n)
{
    Fraction l {0, 1}, r {1, 1};
    while (l.denom + r.denom <= n) {
        // How far x lies above l, and below r, in units of 1/(den q q').
        const Count abovel = num * l.denom - l.nom * den;
        const Count belowr = r.nom * den - num * r.denom;
        const Count mednom = l.nom + r.nom, meddenom = l.denom + r.denom;
        if (mednom * den <= num * meddenom) {
            // l + t r <= x for t up to abovel / belowr.
            const Count t = std::min<Count>(abovel / belowr, (n - l.denom) / r.denom);
            l = {static_cast<Term>(l.nom + t * r.nom), static_cast<Term>(l.denom + t * r.denom)};
        } else {
            // r + t l > x for t below belowr / abovel (any t when x is l).
            const Count bydenom = (n - r.denom) / l.denom;
            const Count t = abovel == 0 ? bydenom : std::min<Count>((belowr - 1) / abovel, bydenom);
            r = {static_cast<Term>(r.nom + t * l.nom), static_cast<Term>(r.denom + t * l.denom)};
        }
    }
    return {l, r};
}

// The table's cap: 10^8 entries of M, 400 MB.
constexpr std::uint64_t maxtable = 100000000;

// Below this many steps of the running sum between two quotients n/d, a
// floor sum costs more than the steps.
constexpr std::uint64_t stepsperfloorsum = 2048;

} // namespace

// M(k) for k <= limit in a table, by a segmented sieve of mu; M(n/v) for
// the v with n/v above the limit, by M(x) = 1 - sum_{k=2..x} M(x/k) from
// the largest v down, each x/k found in one of the two.
class Sequence::Mertens {
public:
    explicit Mertens(std::uint64_t n);
    // x <= limit, or x = n/v for some v.
    std::int64_t at(std::uint64_t x) const { return x <= limit_ ? small_[x] : large_[n_ / x]; }
    int mu(std::uint64_t d) const { return small_[d] - small_[d - 1]; }

private:
    void sieve();
    std::uint64_t n_;
    std::uint64_t limit_;
    std::vector<std::int32_t> small_;
    std::vector<std::int64_t> large_;
};

Sequence::Mertens::Mertens(std::uint64_t n)
    : n_(n)
{
    const double cube = std::cbrt(static_cast<double>(n));
    limit_ = std::min<std::uint64_t>(static_cast<std::uint64_t>(cube * cube), maxtable);
    limit_ = std::max<std::uint64_t>(limit_, isqrt(n) + 2);
    sieve();
    const std::uint64_t top = n / (limit_ + 1); // the v with n/v above the limit
    large_.assign(top + 1, 0);
    for (std::uint64_t v = top; v >= 1; --v) {
        const std::uint64_t x = n / v;
        const std::uint64_t s = isqrt(x);
        std::int64_t m = 1;
        for (std::uint64_t k = 2; k <= s; ++k)
            m -= v * k <= top ? large_[v * k] : small_[x / k];
        // k above s: each quotient q = x/k below x/(s+1), for the k with it.
        std::uint64_t upper = x; // x / q for q = 1
        for (std::uint64_t q = 1; q <= x / (s + 1); ++q) {
            const std::uint64_t lower = std::max(x / (q + 1), s);
            m -= static_cast<std::int64_t>(upper - lower) * small_[q];
            upper = x / (q + 1);
        }
        large_[v] = m;
    }
}

void Sequence::Mertens::sieve()
{
    const std::uint64_t root = isqrt(limit_);
    std::vector<bool> composite(root + 1);
    std::vector<std::uint32_t> primes;
    for (std::uint64_t p = 2; p <= root; ++p) {
        if (composite[p])
            continue;
        primes.push_back(static_cast<std::uint32_t>(p));
        for (std::uint64_t m = p * p; m <= root; m += p)
            composite[m] = true;
    }
    small_.assign(limit_ + 1, 0);
    // Per segment: mu so far and the product of the primes found; a number
    // whose product falls short has one prime factor above the root left.
    constexpr std::uint64_t width = 1 << 16;
    std::vector<std::int8_t> mu(width);
    std::vector<std::uint32_t> product(width);
    std::int32_t running = 0;
    for (std::uint64_t low = 1; low <= limit_; low += width) {
        const std::uint64_t high = std::min(low + width - 1, limit_);
        const std::uint64_t size = high - low + 1;
        std::fill_n(mu.begin(), size, std::int8_t {1});
        std::fill_n(product.begin(), size, 1U);
        for (const std::uint64_t p : primes) {
            if (p * p > high)
                break;
            for (std::uint64_t m = (low + p - 1) / p * p; m <= high; m += p) {
                mu[m - low] = static_cast<std::int8_t>(-mu[m - low]);
                product[m - low] *= static_cast<std::uint32_t>(p);
            }
            const std::uint64_t square = p * p;
            for (std::uint64_t m = (low + square - 1) / square * square; m <= high; m += square)
                mu[m - low] = 0;
        }
        for (std::uint64_t i = 0; i < size; ++i) {
            int value = mu[i];
            if (value != 0 && product[i] != low + i)
                value = -value;
            running += value;
            small_[low + i] = running;
        }
    }
}

Sequence::Sequence(std::uint64_t n)
    : n_(n)
    , mertens_(std::make_unique<const Mertens>(n))
{
    // 2 |F_n| - 1 = 2 + sum over d of mu(d) (n/d)^2, by blocks of equal n/d.
    Signed sum = 0;
    for (std::uint64_t d = 1; d <= n;) {
        const std::uint64_t q = n / d;
        const std::uint64_t last = n / q;
        sum += static_cast<Signed>(mertens_->at(last) - mertens_->at(d - 1)) * static_cast<Signed>(Count(q) * q);
        d = last + 1;
    }
    size_ = 1 + (static_cast<Count>(sum) + 1) / 2;
}

Sequence::~Sequence() = default;

namespace {

// floor(v num/den) and its running sum over v = 1, 2, ..., a step an
// addition; Width is 64 bits where den allows.
template <typename Width> struct Beatty {
    Width num, den;
    Width rest = 0; // v num mod den
    Width floor = 0; // floor(v num / den)
    Count sum = 0; // over 1 .. v
    std::uint64_t v = 0;
    void to(std::uint64_t target)
    {
        for (; v < target; ++v) {
            rest += num;
            if (rest >= den) {
                rest -= den;
                ++floor;
            }
            sum += floor;
        }
    }
};

} // namespace

// The pairs (p, q) with 1 <= p <= q x, q <= n, in lowest terms: by Moebius
// over the pairs not in lowest terms, sum_d mu(d) A(n/d) with A(m) the sum
// of floor(q x) for q <= m. The quotients n/d at most sqrt(n) come in blocks
// of d, weighted by M's differences; above that each d is its own, by the
// running sum where the quotients lie close and by a floor sum where far.
template <typename Width> static Count below(Count num, Count den, std::uint64_t n, const auto& mertens)
{
    const std::uint64_t s = isqrt(n);
    Beatty<Width> beatty {static_cast<Width>(num), static_cast<Width>(den)};
    Signed total = 0;
    for (std::uint64_t v = 1; v <= s; ++v) {
        beatty.to(v);
        const std::int64_t weight = mertens.at(n / v) - mertens.at(n / (v + 1));
        if (weight != 0)
            total += weight * static_cast<Signed>(beatty.sum);
    }
    const std::uint64_t first = n / (s + 1); // the largest d with n/d above s
    const std::uint64_t near = std::max<std::uint64_t>(1, isqrt(n / stepsperfloorsum));
    for (std::uint64_t d = first; d >= near && d >= 1; --d) {
        if (const int mu = mertens.mu(d); mu != 0) {
            beatty.to(n / d);
            total += mu * static_cast<Signed>(beatty.sum);
        }
    }
    for (std::uint64_t d = 1; d < near && d <= first; ++d)
        if (const int mu = mertens.mu(d); mu != 0)
            total += mu * static_cast<Signed>(floorsum(n / d + 1, den, num, 0));
    return static_cast<Count>(total);
}

Count Sequence::atmost(Count num, Count den) const
{
    if (num >= den)
        return size_;
    constexpr Count narrow = Count {1} << 63; // room for rest + num in 64 bits
    if (den < narrow)
        return 1 + below<std::uint64_t>(num, den, n_, *mertens_);
    return 1 + below<Count>(num, den, n_, *mertens_);
}

Count Sequence::rank(Fraction f) const
{
    return atmost(f.nom, f.denom) - 1;
}

std::optional<Fraction> Sequence::term(Count rank) const
{
    if (rank >= size_)
        return std::nullopt;
    if (rank == 0)
        return Fraction {0, 1};
    if (rank == size_ - 1)
        return Fraction {1, 1};
    // Cells j/n^2 .. (j+1)/n^2 are narrower than any gap between terms, so
    // the cell where the count passes rank holds exactly the term. The
    // count strays from x |F_n| by about 0.3 n at most (near 0 and 1): the
    // search starts within 4/n of the estimate, and widens where that was
    // not enough.
    const Count den = Count(n_) * n_;
    // The count at j/n^2 is the count at the term of F_n just below it
    // (nothing lies between), which has a 64-bit denominator: every rank the
    // search asks for takes the narrow path.
    const auto countat = [&](Count j) {
        const Fraction below = around(j, den, n_).left;
        return atmost(below.nom, below.denom);
    };
    const long double estimate = static_cast<long double>(rank) / static_cast<long double>(size_ - 1);
    const long double spread = 4.0L / static_cast<long double>(n_);
    const auto cell = [den](long double x) {
        return static_cast<Count>(std::clamp(x, 0.0L, 1.0L) * static_cast<long double>(den));
    };
    Count low = cell(estimate - spread), high = std::max(cell(estimate + spread), low + 1);
    while (low > 0 && countat(low) > rank)
        low -= std::min(low, 2 * (high - low));
    while (high < den && countat(high) <= rank)
        high += std::min(den - high, 2 * (high - low));
    while (high - low > 1) {
        const Count middle = low + (high - low) / 2;
        (countat(middle) <= rank ? low : high) = middle;
    }
    return around(low, den, n_).right;
}

std::vector<Fraction> Sequence::terms(Count first, std::size_t count) const
{
    std::vector<Fraction> out;
    const auto start = term(first);
    if (!start || count == 0)
        return out;
    out.reserve(count);
    Walk walk(*start, n_);
    out.push_back(walk.term());
    while (out.size() < count && walk.next())
        out.push_back(walk.term());
    return out;
}

std::string digits(Count count)
{
    std::string out;
    do {
        out.push_back(static_cast<char>('0' + static_cast<int>(count % 10)));
        count /= 10;
    } while (count != 0);
    return {out.rbegin(), out.rend()};
}

Check check(Fraction f, std::uint64_t n)
{
    if (f.denom == 0)
        return {Verdict::zerodenominator};
    if (f.nom > f.denom)
        return {Verdict::aboveone};
    if (f.denom > n)
        return {Verdict::denominatorabove};
    if (const Term factor = gcd(f.nom, f.denom); factor != 1)
        return {Verdict::commonfactor, factor};
    return {Verdict::term};
}

Neighbours neighbours(Fraction f, std::uint64_t n)
{
    if (f.denom == 1 && f.nom == 0)
        return {std::nullopt, Fraction {1, n}};
    if (f.denom == 1)
        return {Fraction {n - 1, n}, std::nullopt};
    // Left p/q: a q - b p = 1, so q = a^-1 mod b, the largest such q <= n;
    // right r/s: b r - a s = 1, s = -a^-1 mod b likewise.
    const std::uint64_t a = f.nom, b = f.denom;
    const std::uint64_t q0 = inverse(a, b), s0 = b - q0;
    const std::uint64_t q = q0 + (n - q0) / b * b, s = s0 + (n - s0) / b * b;
    const auto p = static_cast<Term>((Count(a) * q - 1) / b), r = static_cast<Term>((Count(a) * s + 1) / b);
    return {Fraction {p, q}, Fraction {r, s}};
}

namespace {

// (k c - a)/(k d - b) with k = floor((n + b)/d): on 64 bits where n + b
// fits, as it does for every n below 2^63 (k d <= n + b, and c <= d).
Fraction step(Fraction a, Fraction c, std::uint64_t n)
{
    if (std::uint64_t sum = 0; !__builtin_add_overflow(n, a.denom, &sum)) {
        // A 32-bit division where it does, several times quicker on many
        // processors: every term of an order below 2^31.
        const std::uint64_t k
            = sum >> 32 == 0 ? static_cast<std::uint32_t>(sum) / static_cast<std::uint32_t>(c.denom) : sum / c.denom;
        return {k * c.nom - a.nom, k * c.denom - a.denom};
    }
    const Count k = (Count(n) + a.denom) / c.denom;
    return {static_cast<Term>(k * c.nom - a.nom), static_cast<Term>(k * c.denom - a.denom)};
}

} // namespace

std::optional<Fraction> next(Fraction left, Fraction term, std::uint64_t n)
{
    if (term.nom == term.denom)
        return std::nullopt;
    return step(left, term, n);
}

std::optional<Fraction> previous(Fraction term, Fraction right, std::uint64_t n)
{
    if (term.nom == 0)
        return std::nullopt;
    // The same rule read from the right: on 1 - x, where the terms mirror.
    const Fraction mirrored = step({right.denom - right.nom, right.denom}, {term.denom - term.nom, term.denom}, n);
    return Fraction {mirrored.denom - mirrored.nom, mirrored.denom};
}

std::optional<Mediant> mediant(Fraction left, Fraction right)
{
    const auto m = cw::mediant(left, right);
    if (!m)
        return std::nullopt;
    return Mediant {m->denom, *m};
}

std::vector<NewTerm> newterms(std::uint64_t n)
{
    std::vector<NewTerm> out;
    const std::uint64_t m = n + 1;
    for (std::uint64_t p = 1; p < m; ++p) {
        if (gcd(p, m) != 1)
            continue;
        const Fraction term {p, m};
        // In F_(n+1) its neighbours are terms of F_n, and it their mediant.
        const auto around = neighbours(term, m);
        out.push_back({term, *around.left, *around.right});
    }
    return out;
}

Walk::Walk(Fraction term, std::uint64_t n)
    : n_(n)
    , term_(term)
{
}

bool Walk::next()
{
    if (term_.nom == term_.denom)
        return false;
    const auto after = left_ ? step(*left_, term_, n_) : *neighbours(term_, n_).right;
    left_ = std::exchange(term_, after);
    return true;
}

} // namespace cw::farey
