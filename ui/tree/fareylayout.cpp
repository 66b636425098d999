/*
 * Turns an order n into positions for a number line: the terms come from the engine's next-term
 * rule, then layout() walks them left to right, giving each a place, a circle and the first label
 * row with room. A term's index in the result is its rank, which find() returns too. Nothing is
 * kept between calls.
 */
#include "fareylayout.h"

#include "farey.h"

#include <algorithm>
#include <cmath>

namespace fareylayout {

// For n = 3 the rule yields 1/3, 1/2, 2/3 and 1/1 after 0/1. With n = 1 the second term 1/n is
// already the end.
std::vector<cw::Fraction> sequence(std::uint64_t n)
{
    std::vector<cw::Fraction> terms {{0, 1}};
    if (n == 1) {
        terms.push_back({1, 1});
        return terms;
    }
    cw::Fraction before {0, 1};
    std::optional<cw::Fraction> term = cw::Fraction {1, n};
    while (term) {
        terms.push_back(*term);
        const auto after = cw::farey::next(before, *term, n);
        before = *term;
        term = after;
    }
    return terms;
}

Layout layout(std::uint64_t n, double left, double width, double baseline,
    const std::function<double(cw::Fraction)>& labelwidth, double gap)
{
    Layout out {n, left, width, baseline, 0, {}};
    const std::vector<cw::Fraction> terms = sequence(n);
    // Both lists are indexed by rank, like terms.
    std::vector<std::pair<cw::Fraction, cw::Fraction>> parted(terms.size());
    std::vector<bool> fresh(terms.size(), false);
    if (n > 1)
        for (const cw::farey::NewTerm& added : cw::farey::newterms(n - 1)) {
            const auto at = std::find(terms.begin(), terms.end(), added.term);
            const auto index = static_cast<std::size_t>(at - terms.begin());
            parted[index] = {added.left, added.right};
            fresh[index] = true;
        }
    std::vector<double> rowends; // the right edge of the last label on each row
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const cw::Fraction f = terms[i];
        const double q = static_cast<double>(f.denom);
        Term term {f, i, std::nullopt, std::nullopt, left + width * static_cast<double>(f.nom) / q, width / (2 * q * q),
            0, 0, std::nullopt, std::nullopt};
        if (i > 0)
            term.left = terms[i - 1];
        if (i + 1 < terms.size())
            term.right = terms[i + 1];
        if (fresh[i])
            term.mediantof = parted[i];
        if (f.nom > 0)
            term.row = cw::depth(f);
        const double w = labelwidth(f);
        // The label of 0/1 starts half its width before the line, so the caller leaves room at
        // both ends.
        term.labelleft = std::clamp(term.x - w / 2, left - w / 2, left + width - w / 2);
        std::size_t row = 0;
        // Labels arrive from left to right, so only a row's last right edge matters: with gap 6
        // and a row ending at 40, a label starting at 44 goes further down.
        while (row < rowends.size() && rowends[row] + gap > term.labelleft)
            ++row;
        if (row == rowends.size())
            rowends.push_back(0);
        rowends[row] = term.labelleft + w;
        term.labelrow = static_cast<int>(row);
        out.terms.push_back(term);
    }
    out.labelrows = static_cast<int>(rowends.size());
    return out;
}

std::optional<std::size_t> find(const Layout& layout, cw::Fraction f)
{
    const auto at
        = std::find_if(layout.terms.begin(), layout.terms.end(), [f](const Term& term) { return term.fraction == f; });
    if (at == layout.terms.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - layout.terms.begin());
}

bool touching(const Term& a, const Term& b, double baseline, double tolerance)
{
    const double apart = std::hypot(a.x - b.x, (baseline - a.radius) - (baseline - b.radius));
    return std::abs(apart - (a.radius + b.radius)) <= tolerance;
}

} // namespace fareylayout
