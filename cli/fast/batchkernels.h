#pragma once

#include "tree.h"

#include <cstddef>

// The vector forms of the batch conversions. Each handles a leading part of
// the items, a whole number of its groups, and returns how many; the caller
// does the rest. Call one only where bestisa() allows it.
namespace cw::kernels {

// How many items the AVX2 and the AVX-512 forms take at a time.
inline constexpr std::size_t avx2group = 16;
inline constexpr std::size_t avx512group = 48;

std::size_t fraction2rank_avx2(const Term* nom, const Term* denom, Rank* out, std::size_t count);
std::size_t fraction2rank_avx512(const Term* nom, const Term* denom, Rank* out, std::size_t count);
std::size_t rank2fraction_avx2(const Rank* rank, Term* nom, Term* denom, std::size_t count);
std::size_t rank2fraction_avx512(const Rank* rank, Term* nom, Term* denom, std::size_t count);

} // namespace cw::kernels
