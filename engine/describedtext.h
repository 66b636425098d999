#pragma once

#include "description.h"
#include "orders.h"
#include "runtext.h"

#include <string>

// The one format of a node's description, for either number type:
// digits(out, n) appends a number's decimal text.
namespace cw::described {

template <typename F, typename Digits> void appendfraction(std::string& out, const F& f, Digits digits)
{
    digits(out, f.nom);
    out += '/';
    digits(out, f.denom);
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
        appendnumber(out, n->depth);
        out += ')';
    }
}

// The path's steps, a mark a step, or past longestletters a run at a time
// ("R×7111623404 L×2").
inline void appendsteps(
    std::string& out, const std::vector<std::uint64_t>& terms, std::uint64_t depth, Order order, char left, char right)
{
    const bool letters = depth <= longestletters;
    if (!letters && !runsarefew(order)) {
        out += '-'; // as many runs as steps: too long to write
        return;
    }
    const std::vector<Step> steps = pathsteps(terms, order);
    const auto mark = [&](const Step& s) { return s.right ? right : left; };
    if (!letters) {
        appendruns(out, steps, mark, appendnumber);
        return;
    }
    for (const Step& s : steps)
        out.append(s.length, mark(s));
}

inline void appendpath(std::string& out, const std::vector<std::uint64_t>& terms, std::uint64_t depth, Order order)
{
    if (depth == 0)
        out += '-';
    else
        appendsteps(out, terms, depth, order, 'L', 'R');
}

// The index (rank + 1) in binary is a leading 1 and then the path in the
// order, 0 for a left and 1 for a right step; written a run at a time as
// the path is, past longestletters ("1 1×7111623404 0×2").
template <typename D> std::string bitstext(const D& d)
{
    std::string out;
    out.reserve(2 + (d.depth <= longestletters ? d.depth : 25 * d.continuedfraction.size()));
    out += '1';
    if (d.depth > longestletters)
        out += ' ';
    appendsteps(out, d.continuedfraction, d.depth, d.order, '0', '1');
    return out;
}

template <typename D, typename Digits> void appendplace(std::string& out, const D& d, Digits digits)
{
    out.reserve(out.size() + 160 + (d.depth <= longestletters ? d.depth : 0));
    out += ", depth ";
    appendnumber(out, d.depth);
    out += ", parent ";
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
        appendnumber(out, d.continuedfraction[i]);
    }
    out += ']';
}

template <typename D, typename Digits> std::string placetext(const D& d, Digits digits)
{
    std::string out;
    appendplace(out, d, digits);
    return out;
}

template <typename D, typename Digits> std::string infotext(const D& d, Digits digits)
{
    std::string out = "fraction ";
    appendfraction(out, d.fraction, digits);
    out += ", rank ";
    if (d.rank)
        digits(out, *d.rank);
    else
        out += '-';
    appendplace(out, d, digits);
    return out;
}

} // namespace cw::described
