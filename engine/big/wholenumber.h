#pragma once

#include "bigtree.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace cw::big {

// A whole number in the width its digits need: 64-bit where it fits, else
// a GMP number.
using Number = std::variant<std::uint64_t, Int>;

// The number of text, read as cw::readnumber reads it (digits only, white
// space around them ignored) in the width it needs; nothing for text that
// is no number.
std::optional<Number> readnumber(std::string_view text);

// The number as a GMP number.
Int lifted(const Number& n);

} // namespace cw::big
