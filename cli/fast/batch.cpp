#include "batch.h"

#include "batchkernels.h"

#include <algorithm>
#include <array>

namespace cw {

namespace {

Isa detect()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // BW and DQ for cwrank's text; every AVX-512 machine but the first (Xeon
    // Phi) has them.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512dq"))
        return Isa::avx512;
    if (__builtin_cpu_supports("avx2"))
        return Isa::avx2;
#endif
    return Isa::portable;
}

// An instruction set's vector kernels and how many items they take at a
// time; none for the portable form.
struct Kernels {
    std::size_t group = 0;
    std::size_t (*fraction2rank)(const Term*, const Term*, Rank*, std::size_t) = nullptr;
    std::size_t (*rank2fraction)(const Rank*, Term*, Term*, std::size_t) = nullptr;
};

Kernels kernelsof(Isa isa)
{
    switch (isa) {
    case Isa::avx512:
        return {kernels::avx512group, kernels::fraction2rank_avx512, kernels::rank2fraction_avx512};
    case Isa::avx2:
        return {kernels::avx2group, kernels::fraction2rank_avx2, kernels::rank2fraction_avx2};
    case Isa::portable:
        break;
    }
    return {};
}

// Room for the items a kernel leaves, filled up to a group of its own.
constexpr std::size_t widestgroup = std::max(kernels::avx2group, kernels::avx512group);

// The items left past the last whole group go through the kernel too, in a
// group filled up with the root, when there are enough of them for it to be
// sooner than the single calls: a group takes about as long as a sixth of it
// in single fraction2rank calls, a third in rank2fraction calls (measured at
// depth 61 and 62, where cwrank's long inputs mostly are).
bool worthagroup(std::size_t left, std::size_t group, std::size_t share)
{
    return group != 0 && left >= group / share;
}

} // namespace

Isa bestisa()
{
    static const Isa best = detect();
    return best;
}

std::vector<Isa> supportedisas()
{
    std::vector<Isa> isas {Isa::portable};
    for (const Isa isa : {Isa::avx2, Isa::avx512})
        if (static_cast<int>(isa) <= static_cast<int>(bestisa()))
            isas.push_back(isa);
    return isas;
}

void fraction2rank_batch(const Term* nom, const Term* denom, Rank* out, std::size_t count, Isa isa)
{
    const Kernels vectors = kernelsof(isa);
    std::size_t done = vectors.group != 0 ? vectors.fraction2rank(nom, denom, out, count) : 0;
    if (const std::size_t group = vectors.group; worthagroup(count - done, group, 6)) {
        std::array<Term, widestgroup> n, d;
        std::array<Rank, widestgroup> ranks;
        n.fill(1);
        d.fill(1);
        std::copy(nom + done, nom + count, n.begin());
        std::copy(denom + done, denom + count, d.begin());
        vectors.fraction2rank(n.data(), d.data(), ranks.data(), group);
        std::copy_n(ranks.begin(), count - done, out + done);
        done = count;
    }
    for (std::size_t i = done; i < count; ++i)
        out[i] = fraction2rank(nom[i], denom[i]).value_or(norank);
}

void rank2fraction_batch(const Rank* rank, Term* nom, Term* denom, std::size_t count, Isa isa)
{
    const Kernels vectors = kernelsof(isa);
    std::size_t done = vectors.group != 0 ? vectors.rank2fraction(rank, nom, denom, count) : 0;
    if (const std::size_t group = vectors.group; worthagroup(count - done, group, 3)) {
        std::array<Rank, widestgroup> ranks;
        std::array<Term, widestgroup> n, d;
        ranks.fill(0);
        std::copy(rank + done, rank + count, ranks.begin());
        vectors.rank2fraction(ranks.data(), n.data(), d.data(), group);
        std::copy_n(n.begin(), count - done, nom + done);
        std::copy_n(d.begin(), count - done, denom + done);
        done = count;
    }
    for (std::size_t i = done; i < count; ++i) {
        const Fraction f = rank2fraction(rank[i]);
        nom[i] = f.nom;
        denom[i] = f.denom;
    }
}

} // namespace cw
