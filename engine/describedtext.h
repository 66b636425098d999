#pragma once

#include "description.h"

#include <string>

// The one format of a node's description, for either number type: digits(n)
// gives a number's decimal text.
namespace cw::described {

template <typename F, typename Digits> void appendfraction(std::string& out, const F& f, Digits digits)
{
    out += digits(f.nom);
    out += '/';
    out += digits(f.denom);
}

template <typename F, typename Digits>
void appendneighbour(std::string& out, const std::optional<Neighbour<F>>& n, bool markdeep, Digits digits)
{
    if (!n) {
        out += '-';
        return;
    }
    appendfraction(out, n->fraction, digits);
    if (markdeep && n->depth > maxdepth) {
        out += " (depth ";
        out += std::to_string(n->depth);
        out += ')';
    }
}

// The path from the root in the order, from the continued fraction's runs.
inline void appendpath(std::string& out, const std::vector<std::uint64_t>& terms, std::uint64_t depth, Order order)
{
    if (depth == 0) {
        out += '-';
        return;
    }
    struct Run {
        char letter;
        std::uint64_t length;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::uint64_t length = terms[i] - (i + 1 == terms.size() ? 1 : 0);
        if (length > 0)
            runs.push_back({i % 2 == 0 ? 'R' : 'L', length});
    }
    if (order == Order::cw)
        runs = {runs.rbegin(), runs.rend()};
    if (depth <= longestletters) {
        for (const Run& run : runs)
            out.append(run.length, run.letter);
        return;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += runs[i].letter;
        out += "\u00d7";
        out += std::to_string(runs[i].length);
    }
}

template <typename D, typename Digits> std::string placetext(const D& d, Digits digits)
{
    std::string out = ", depth " + std::to_string(d.depth) + ", parent ";
    appendneighbour(out, d.parent, d.markdeep, digits);
    out += ", left child ";
    appendneighbour(out, d.leftchild, d.markdeep, digits);
    out += ", right child ";
    appendneighbour(out, d.rightchild, d.markdeep, digits);
    out += ", path ";
    appendpath(out, d.continuedfraction, d.depth, d.order);
    out += ", continued fraction [";
    for (std::size_t i = 0; i < d.continuedfraction.size(); ++i) {
        out += i == 0 ? "" : i == 1 ? "; " : ", ";
        out += std::to_string(d.continuedfraction[i]);
    }
    out += ']';
    return out;
}

template <typename D, typename Digits> std::string infotext(const D& d, Digits digits)
{
    std::string out = "fraction ";
    appendfraction(out, d.fraction, digits);
    out += ", rank ";
    out += d.rank ? digits(*d.rank) : std::string("-");
    return out + placetext(d, digits);
}

} // namespace cw::described
