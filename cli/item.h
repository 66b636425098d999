#pragma once

#include "messages.h"
#include "tree.h"

#include <string>
#include <string_view>

// One item of the command line: a fraction "a/b", whose rank is wanted, or a
// plain number, a rank whose fraction is wanted.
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

// The result line: the rank of a fraction, or the fraction of a rank as a/b.
void appendresult(std::string& out, const Converted& c);
// The node, its depth, parent and children, on one line.
void appendinfo(std::string& out, const Node& node);

} // namespace cli
