#pragma once

#include "bigtree.h"
#include "reason.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace cw::big {

// The message of a refused number; readexact's reason follows it.
inline constexpr std::string_view notanumber = "ongeldig getal";

// A positive number read exactly, as the rational its digits denote, in
// lowest terms; or why it cannot be, which follows "ongeldig getal".
struct ExactNumber {
    std::optional<Fraction> value;
    Reason reason {Why::notanumber}; // when there is no value
};

// Reads a decimal number ("3.14159", ".5", "2", "1.5e-3", "6.02E23") or a
// fraction of two plain numbers ("355/113"), with white space around it.
// Refuses a sign, zero, a zero denominator, any other text, and a number
// whose terms written out would have more than maxdigits digits.
ExactNumber readexact(std::string_view text, std::size_t maxdigits);

// The same, with the power of ten of a decimal number's last digit as typed
// ("0.1667" -4, "3" 0, "1.5e-3" -4, "3e2" 2): how precisely it was given.
// None for a fraction and for a refused number.
struct TypedNumber {
    ExactNumber number;
    std::optional<long long> lastplace;
};
TypedNumber readtyped(std::string_view text, std::size_t maxdigits);

// nom / (2^twos * 5^fives) in lowest terms, nom at least 1: a decimal's
// fraction, reduced by counting the twos and fives in nom, which costs far
// less than a greatest common divisor of numbers of a decimal's size.
Fraction overtwosandfives(Int nom, unsigned long twos, unsigned long fives);

} // namespace cw::big
