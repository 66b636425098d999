/*
 * Text is parsed as a 64-bit number first, and the digits that parse reports as too large go to
 * GMP instead.
 */
#include "wholenumber.h"

#include "numbertext.h"

#include <string>

namespace cw::big {

std::optional<Number> readnumber(std::string_view text)
{
    const NumberText read = cw::readnumber(text);
    switch (read.status) {
    case NumberStatus::ok:
        return read.value;
    case NumberStatus::toolarge:
        return Int(std::string(read.digits), 10);
    case NumberStatus::notanumber:
        break;
    }
    return std::nullopt;
}

Int lifted(const Number& n)
{
    if (const auto* small = std::get_if<std::uint64_t>(&n))
        return lift(*small);
    // Number has two alternatives, so this get finds an Int.
    return std::get<Int>(n);
}

} // namespace cw::big
