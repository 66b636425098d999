/*
 * Converts arrays of fractions to ranks and back with the best vector kernel the processor
 * supports. The forms without an Isa pass on bestisa(), and the others pick a kernel by it. That
 * kernel converts a leading part and returns its length, from which the scalar loop goes on to
 * count.
 */
#include "batch.h"

#include "batchkernels.h"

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
    // Asked after AVX-512, as a processor with both would otherwise stop at the narrower vectors.
    if (__builtin_cpu_supports("avx2"))
        return Isa::avx2;
#endif
    return Isa::portable;
}

} // namespace

Isa bestisa()
{
    // Detection runs once, on the first call; later calls read the stored answer.
    static const Isa best = detect();
    return best;
}

std::vector<Isa> supportedisas()
{
    std::vector<Isa> isas {Isa::portable};
    // Relies on Isa's values rising from portable to avx512: where the best is avx512, avx2 is
    // listed too.
    for (const Isa isa : {Isa::avx2, Isa::avx512})
        if (static_cast<int>(isa) <= static_cast<int>(bestisa()))
            isas.push_back(isa);
    return isas;
}

void fraction2rank_batch(const Term* nom, const Term* denom, Rank* out, std::size_t count)
{
    fraction2rank_batch(nom, denom, out, count, bestisa());
}

void fraction2rank_batch(const Term* nom, const Term* denom, Rank* out, std::size_t count, Isa isa)
{
    std::size_t done = 0;
    switch (isa) {
    case Isa::avx512:
        done = kernels::fraction2rank_avx512(nom, denom, out, count);
        break;
    case Isa::avx2:
        done = kernels::fraction2rank_avx2(nom, denom, out, count);
        break;
    case Isa::portable:
        break;
    }
    // With count 10 and done 8, this converts items 8 and 9; portable leaves done at 0. A fraction
    // without a rank gets norank, so out stays aligned with the input.
    for (std::size_t i = done; i < count; ++i)
        out[i] = fraction2rank(nom[i], denom[i]).value_or(norank);
}

void rank2fraction_batch(const Rank* rank, Term* nom, Term* denom, std::size_t count)
{
    rank2fraction_batch(rank, nom, denom, count, bestisa());
}

void rank2fraction_batch(const Rank* rank, Term* nom, Term* denom, std::size_t count, Isa isa)
{
    std::size_t done = 0;
    switch (isa) {
    case Isa::avx512:
        done = kernels::rank2fraction_avx512(rank, nom, denom, count);
        break;
    case Isa::avx2:
        done = kernels::rank2fraction_avx2(rank, nom, denom, count);
        break;
    case Isa::portable:
        break;
    }
    for (std::size_t i = done; i < count; ++i) {
        const Fraction f = rank2fraction(rank[i]);
        nom[i] = f.nom;
        denom[i] = f.denom;
    }
}

} // namespace cw
