#pragma once

#include "decimal.h"
#include "messages.h"
#include "tree.h"

#include <string_view>

// One item of the command line, as the window converts it: a fraction "a/b",
// whose rank is wanted, or a plain number, a rank whose fraction is wanted.
namespace cli {

struct Node {
    cw::Fraction fraction;
    cw::Rank rank;
};

struct Converted {
    cw::Msg refusal; // Msg::none when the item converted
    Node node;
    bool wasfraction;
};

Converted convert(std::string_view item);

// The room to leave at out for any result line's text ("a/b" of two 20-digit
// terms), with the bytes past it that digits written in words may touch.
inline constexpr std::size_t resultroom = 2 * 20 + 1 + decimal::slack;

// A fraction as a/b at out, which has resultroom bytes; returns the end.
inline char* writefraction(char* out, cw::Fraction f)
{
    out = decimal::write(out, f.nom);
    *out++ = '/';
    return decimal::write(out, f.denom);
}

// The result line's text: the rank of a fraction, or the fraction of a rank
// as a/b; as writefraction.
char* writeresult(char* out, const Converted& c);

} // namespace cli
