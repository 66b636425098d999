#pragma once

#include <cstdint>
#include <string_view>

// Reading a number that a user typed or pasted. Only decimal digits are
// accepted, with white space around them ignored; a sign, a prefix, blanks
// inside or any other character make the text unreadable.
namespace cw {

enum class NumberStatus : std::uint8_t { ok, notanumber, toolarge };

struct NumberText {
    NumberStatus status;
    std::uint64_t value; // meaningful only when status is ok
};

NumberText readnumber(std::string_view text);

} // namespace cw
