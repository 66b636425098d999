// The Farey view's layout without a window: for every order it draws, the
// terms are F_n (against a brute force over all p/q), each circle touches its
// neighbours' and overlaps no other, labels on a row never overlap, and the
// new terms are exactly those of denominator n, each the mediant of its two
// neighbours.
#include "fareylayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double width = 1000;
// The line the circles stand on. The layout and the touching check must get the same value.
constexpr double baseline = 600;

// A fixed 8 units a character, slash included, keeps the results free of fonts: 3/5 is 24 wide,
// 10/13 is 40.
double labelwidth(cw::Fraction f)
{
    return 8.0 * static_cast<double>(std::to_string(f.nom).size() + std::to_string(f.denom).size() + 1);
}

// Every test draws through here. The left margin 20 and the label gap 4 return as literals in the
// checks below, so they change together.
fareylayout::Layout draw(std::uint64_t n)
{
    return fareylayout::layout(n, 20, width, baseline, labelwidth, 4);
}

// F_n by brute force: every p/q in lowest terms, sorted by value.
std::vector<cw::Fraction> brute(std::uint64_t n)
{
    // Starting p at 0 adds 0/1 just once, because gcd(0, q) is q and passes only for q = 1;
    // likewise p = q gives only 1/1. For n = 3 the result is 0/1, 1/3, 1/2, 2/3, 1/1.
    std::vector<cw::Fraction> terms;
    for (std::uint64_t q = 1; q <= n; ++q)
        for (std::uint64_t p = 0; p <= q; ++p)
            if (std::gcd(p, q) == 1)
                terms.push_back({p, q});
    // Cross products compare exactly where doubles could round: 1/2 comes before 2/3 since 1*3 <
    // 2*2. No two terms are equal, so an unstable sort will do.
    std::sort(
        terms.begin(), terms.end(), [](cw::Fraction a, cw::Fraction b) { return a.nom * b.denom < b.nom * a.denom; });
    return terms;
}

} // namespace

TEST(FareyLayout, TermsAreTheSequence)
{
    for (std::uint64_t n = fareylayout::lowest; n <= fareylayout::highest; ++n) {
        const fareylayout::Layout shown = draw(n);
        const std::vector<cw::Fraction> expected = brute(n);
        // ASSERT, because the loop below indexes shown.terms up to the expected size.
        ASSERT_EQ(shown.terms.size(), expected.size()) << n;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const fareylayout::Term& term = shown.terms[i];
            EXPECT_EQ(term.fraction, expected[i]) << n << ' ' << i;
            EXPECT_EQ(term.rank, i);
            EXPECT_EQ(term.left.has_value(), i > 0);
            EXPECT_EQ(term.right.has_value(), i + 1 < expected.size());
            if (i > 0) {
                EXPECT_EQ(*term.left, expected[i - 1]);
            }
            EXPECT_NEAR(term.x, 20 + width * double(term.fraction.nom) / double(term.fraction.denom), 1e-9);
            EXPECT_EQ(fareylayout::find(shown, expected[i]), i);
        }
        // The value 1/2 is there from order 2 on, but find must match the terms as written and not
        // reduce 2/4 to it.
        EXPECT_EQ(fareylayout::find(shown, {2, 4}), std::nullopt);
    }
}

TEST(FareyLayout, NeighboursTouchAndNoCirclesOverlap)
{
    for (std::uint64_t n = fareylayout::lowest; n <= fareylayout::highest; ++n) {
        const fareylayout::Layout shown = draw(n);
        for (std::size_t i = 0; i < shown.terms.size(); ++i)
            for (std::size_t j = i + 1; j < shown.terms.size(); ++j) {
                const fareylayout::Term& a = shown.terms[i];
                const fareylayout::Term& b = shown.terms[j];
                if (j == i + 1) {
                    EXPECT_TRUE(fareylayout::touching(a, b, baseline, 1e-6)) << n << ' ' << i;
                    continue;
                }
                // Each centre lies its own radius above the baseline, so the height difference is
                // that of the radii. Circles of radius 9 and 4 just touch at 12 apart along the
                // line: hypot(12, 5) = 13 = 9 + 4.
                const double apart = std::hypot(a.x - b.x, a.radius - b.radius);
                EXPECT_GE(apart, a.radius + b.radius - 1e-6) << n << ' ' << i << ' ' << j;
            }
    }
}

TEST(FareyLayout, LabelsOnARowKeepApart)
{
    for (std::uint64_t n = fareylayout::lowest; n <= fareylayout::highest; ++n) {
        const fareylayout::Layout shown = draw(n);
        // The right end of the last label on each row, starting far enough left that the first
        // label passes.
        std::vector<double> ends(static_cast<std::size_t>(shown.labelrows), -1e9);
        for (const fareylayout::Term& term : shown.terms) {
            ASSERT_LT(term.labelrow, shown.labelrows);
            auto& end = ends[static_cast<std::size_t>(term.labelrow)];
            // Comparing with the last label is enough, since each one has already cleared those
            // before it. After an end at 100, the next may start at 104.
            EXPECT_GE(term.labelleft, end + 4) << n << ' ' << term.rank;
            end = term.labelleft + labelwidth(term.fraction);
        }
        EXPECT_LE(shown.labelrows, 6) << n; // still readable at the largest order
    }
}

TEST(FareyLayout, NewTermsAreTheMediantsOfTheirNeighbours)
{
    // Order 1 stays out of the loop below: its terms have denominator 1, equal to n, yet are
    // mediants of nothing.
    const fareylayout::Layout first = draw(1);
    EXPECT_TRUE(std::none_of(first.terms.begin(), first.terms.end(),
        [](const fareylayout::Term& term) { return term.mediantof.has_value(); }));
    for (std::uint64_t n = 2; n <= fareylayout::highest; ++n) {
        int fresh = 0;
        for (const fareylayout::Term& term : draw(n).terms) {
            EXPECT_EQ(term.mediantof.has_value(), term.fraction.denom == n) << n << ' ' << term.rank;
            if (!term.mediantof)
                continue;
            ++fresh;
            const auto [left, right] = *term.mediantof;
            EXPECT_EQ(left, *term.left);
            EXPECT_EQ(right, *term.right);
            EXPECT_EQ(term.fraction, (cw::Fraction {left.nom + right.nom, left.denom + right.denom}));
            // Neighbours in a Farey sequence differ by 1 in cross product: 1/3 and 1/2, around
            // 2/5, give 1*3 - 1*2 = 1. The terms are unsigned, so a swapped pair would wrap to a
            // huge number and fail.
            EXPECT_EQ(right.nom * left.denom - left.nom * right.denom, 1U);
        }
        // The loop above sees only terms that are present; this count also catches absent ones.
        // For n = 6 just 1 and 5 are coprime, so two new terms are due.
        int phi = 0;
        for (std::uint64_t p = 1; p <= n; ++p)
            phi += std::gcd(p, n) == 1 ? 1 : 0;
        EXPECT_EQ(fresh, phi) << n;
    }
}
