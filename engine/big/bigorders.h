#pragma once

#include "orders.h"

#include <gmpxx.h>

#include <optional>

// The orders of orders.h on indexes of any size (GMP's): the index in the
// order of the node at a Calkin-Wilf index, and back (none for L's 0/1).
namespace cw::big {

mpz_class fromcalkinwilf(const mpz_class& index, Order order);
std::optional<mpz_class> tocalkinwilf(const mpz_class& index, Order order);

} // namespace cw::big
