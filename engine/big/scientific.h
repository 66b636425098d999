#pragma once

#include "bigtree.h"

#include <string>

namespace cw::big {

// nom/denom (denom positive) in a short scientific form: a sign, three
// significant digits rounded half to even from the exact value, and the
// power of ten, as "+2.67e-7" or "-1.00e+0"; exactly zero is "0".
std::string scientific(const Int& nom, const Int& denom);

} // namespace cw::big
