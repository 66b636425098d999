#pragma once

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

// The result line's text: the rank of a fraction, or the fraction of a rank
// as a/b. Needs at most maxresult bytes at out; returns the end.
inline constexpr std::size_t maxresult = 48;
char* writeresult(char* out, const Converted& c);

} // namespace cli
