#pragma once

#include "tree.h"

#include <cstddef>

// The vector forms of the batch conversions. Each handles a leading part of
// the items, a whole number of its vectors, and returns how many; the caller
// does the rest one by one. Call one only where bestisa() allows it.
namespace cw::kernels {

std::size_t fraction2rank_avx2(const Term* nom, const Term* denom, Rank* out, std::size_t count);
std::size_t fraction2rank_avx512(const Term* nom, const Term* denom, Rank* out, std::size_t count);
std::size_t rank2fraction_avx2(const Rank* rank, Term* nom, Term* denom, std::size_t count);
std::size_t rank2fraction_avx512(const Rank* rank, Term* nom, Term* denom, std::size_t count);

} // namespace cw::kernels
