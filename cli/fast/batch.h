#pragma once

#include "tree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The conversions over many items at once, for cwrank's streams. Each gives
// exactly what the single call gives for every item; they differ only in
// speed. The x86-64 forms use AVX2 or AVX-512 (F, CD, BW and DQ) where the
// machine has them, chosen at run time, so one build runs everywhere; cwrank
// chooses its scans of text by the same Isa.
namespace cw {

enum class Isa : std::uint8_t { portable, avx2, avx512 };

// The batch answer for a fraction that fraction2rank gives no rank: a value
// no rank has, so that the kernels can store it in the same vector as the
// ranks. Read it back through batchrank, which gives it as nothing.
inline constexpr Rank norank = -1;

// A batch answer as fraction2rank gives it.
inline std::optional<Rank> batchrank(Rank answer)
{
    return answer == norank ? std::nullopt : std::optional(answer);
}

// The instruction sets this machine runs, portable first and best last.
std::vector<Isa> supportedisas();
Isa bestisa();

// out[i] = fraction2rank(nom[i], denom[i]), or norank where that is nothing;
// isa is one of supportedisas().
// For two terms of at least 1 that are not in lowest terms the answer is
// always norank (the walk up meets equal terms above 1, then a zero, and
// never the root), so norank stands for every fraction that is no node of
// the first 62 levels; cwrank leaves such items to the single fraction check,
// which says why. With a zero term the answer is that of fraction2rank too,
// which means nothing.
void fraction2rank_batch(const Term* nom, const Term* denom, Rank* out, std::size_t count, Isa isa);

// nom[i]/denom[i] = rank2fraction(rank[i]); every rank within 0..maxrank.
void rank2fraction_batch(const Rank* rank, Term* nom, Term* denom, std::size_t count, Isa isa);

} // namespace cw
