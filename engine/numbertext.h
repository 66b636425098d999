#pragma once

#include "messages.h"
#include "tree.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Reading a number that a user typed or pasted: the one place that decides
// a number's syntax, for the window, cwrank and the big numbers alike (their
// readers give the result in other widths, and cwrank's fast path is held
// to it by its tests). Only decimal digits are digits; white space around a
// number is ignored; a sign, a prefix, blanks inside or any other character
// make the text unreadable.
namespace cw {

// The text without the white space around it.
std::string_view trimblanks(std::string_view text);

// Whether the text, white space around it aside, is a minus before a digit.
inline bool negativenumber(std::string_view text)
{
    text = trimblanks(text);
    return text.size() > 1 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

// The run of digits at the start of text (a count inside a longer text).
std::string_view digitsat(std::string_view text);

// A decimal number's parts: digits[.digits][e[sign]digits], with a digit
// before or after the point ("3.14159", ".5", "2", "1.5e-3", "6.02E23"),
// white space around it ignored. Nothing for any other text.
struct DecimalText {
    std::string_view whole; // the digits before the point
    bool point;
    std::string_view fraction; // the digits after it
    std::string_view exponent; // its sign, if any, and digits; empty when there is none
};
std::optional<DecimalText> readdecimal(std::string_view text);

// A whole number is a decimal one without a point or an exponent: its
// digits, and their value when it fits 64 bits.
enum class NumberStatus : std::uint8_t { ok, notanumber, toolarge };
struct NumberText {
    NumberStatus status;
    std::uint64_t value; // meaningful only when status is ok
    std::string_view digits; // the digits read, unless the text is no number
};
NumberText readnumber(std::string_view text);

// A fraction as typed, "a/b": the texts on either side of its slash, each
// for the reader of a term; twoslashes when a second slash follows.
// Nothing for text without a slash.
struct FractionText {
    std::string_view nom;
    std::string_view denom;
    bool twoslashes;
};
std::optional<FractionText> fractiontext(std::string_view text);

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
