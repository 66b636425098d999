#pragma once

#include "messages.h"
#include "tree.h"

#include <cstdint>
#include <optional>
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

// The text without the white space around it.
std::string_view trimblanks(std::string_view text);

// Whether the text, white space around it aside, is a minus before a digit.
inline bool negativenumber(std::string_view text)
{
    text = trimblanks(text);
    return text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

// The digits of a readable number, without the white space around them;
// nothing for text that is no number.
std::optional<std::string_view> numberdigits(std::string_view text);

NumberText readnumber(std::string_view text);

// A numerator or denominator: any readable number that fits a Term.
std::optional<Term> readterm(std::string_view text);

struct RankText {
    Msg refusal; // Msg::none for a rank of the tree
    std::optional<Rank> value; // the number read, whenever it fits a Rank
};

// A rank: refused as "te hoge rangorde" above maxrank (its value is still
// given when it fits a Rank), as "ongeldige rangorde" when it is no number.
RankText readrank(std::string_view text);

} // namespace cw
