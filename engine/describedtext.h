#pragma once

#include "description.h"

#include <charconv>
#include <string>

// The one format of a node's description, for either number type:
// digits(out, n) appends a number's decimal text.
namespace cw::described {

// A 64-bit number's digits, without a string of their own.
inline void appendnumber(std::string& out, std::uint64_t n)
{
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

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

// The path from the root in the order, from the continued fraction's runs:
// the Stern-Brocot path takes the terms first to last, the Calkin-Wilf path
// last to first.
inline void appendpath(std::string& out, const std::vector<std::uint64_t>& terms, std::uint64_t depth, Order order)
{
    if (depth == 0) {
        out += '-';
        return;
    }
    const std::size_t count = terms.size();
    const bool letters = depth <= longestletters;
    bool first = true;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = order == Order::sb ? k : count - 1 - k;
        const std::uint64_t length = terms[i] - (i + 1 == count ? 1 : 0);
        if (length == 0)
            continue;
        const char letter = i % 2 == 0 ? 'R' : 'L';
        if (letters) {
            out.append(length, letter);
            continue;
        }
        if (!first)
            out += ' ';
        first = false;
        out += letter;
        out += "\u00d7";
        appendnumber(out, length);
    }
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
