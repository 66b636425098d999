#pragma once

#include "tree.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Farey sequences: F_n holds the fractions p/q in lowest terms with
// 0 <= p/q <= 1 and 1 <= q <= n, in increasing order, 0/1 and 1/1 included.
// Two terms a/b < c/d are neighbours in F_n exactly when bc - ad = 1 and
// b + d > n; their mediant (a+c)/(b+d) is the first term to come between
// them, in F_(b+d).
//
// Two kinds of question, with two costs:
// - about a term and its neighbours (check, neighbours, next, previous,
//   mediant, newterms): extended Euclid on the terms, O(log n), exact for
//   every n up to 2^64 - 1, no table;
// - about positions (size, rank, term): a Sequence for one n, which keeps
//   the Mertens function M(k) = mu(1) + ... + mu(k) for k up to about n^(2/3)
//   and at every n/v above that. Building it takes time and memory of order
//   n^(2/3) (a segmented sieve, then the memoised recursion over the values
//   n/v); then |F_n| costs O(sqrt n), a rank O(sqrt n) (floor sums for the
//   denominators' few large quotients, a running Beatty sum for the rest),
//   and a term 30 to 50 ranks (a bisection over j/n^2 from an estimate of
//   the rank, each count asked at the term just below the point, then the
//   term after the cell found).
//
// Positions are exact for 1 <= n <= maxorder = 2^42 (about 4.4 * 10^12).
// Why there: the term of a rank bisects over fractions j/n^2, and the floor
// sums multiply such a numerator by a denominator up to n, which must stay
// below 2^128; n^3 < 2^128 holds to 2^42. |F_n| itself reaches about
// 0.304 n^2 (3 * 10^23 at 10^12), beyond 64 bits, so counts and ranks are
// 128-bit. The table of M is capped at 10^8 entries (400 MB), reached at
// n = 10^12; above that the time grows as n / 10^4 instead of n^(2/3).
//
// Pure functions and immutable objects; nothing here reports or keeps
// global state. A window asks a Sequence for a term, a rank, the size, and
// the free functions for neighbours, the next term and the mediants that
// come in from n to n + 1.
namespace cw::farey {

__extension__ typedef unsigned __int128 Count;

inline constexpr std::uint64_t maxorder = std::uint64_t {1} << 42;

// A count's decimal digits.
std::string digits(Count count);

// Whether f is a term of F_n, and if not, the first reason of these (in this
// order): a zero denominator, above 1, the denominator above n, a common
// factor (the factor given).
enum class Verdict : std::uint8_t { term, zerodenominator, aboveone, denominatorabove, commonfactor };
struct Check {
    Verdict verdict;
    Term factor = 1; // for commonfactor: gcd of the terms
};
Check check(Fraction f, std::uint64_t n);

// The two neighbours of a term of F_n (n >= 1): the terms just below and
// just above it; none below 0/1 or above 1/1. Each satisfies bc - ad = 1 with
// the term. f must be a term of F_n (check() says term); otherwise the
// answer means nothing.
struct Neighbours {
    std::optional<Fraction> left;
    std::optional<Fraction> right;
};
Neighbours neighbours(Fraction f, std::uint64_t n);

// The term after `term`, given the one before it (two consecutive terms of
// F_n, left < term): (k c - a)/(k d - b) with k = floor((n + b)/d). Nothing
// after 1/1. previous() is the same rule mirrored: the term before `term`,
// given the one after it; nothing before 0/1.
std::optional<Fraction> next(Fraction left, Fraction term, std::uint64_t n);
std::optional<Fraction> previous(Fraction term, Fraction right, std::uint64_t n);

// Where two neighbours of F_n part: the first order at which a new term
// comes between left < right (left.denom + right.denom) and that term, their
// mediant. Nothing when a sum would not fit 64 bits.
struct Mediant {
    std::uint64_t order;
    Fraction term;
};
std::optional<Mediant> mediant(Fraction left, Fraction right);

// From F_n to F_(n+1): the new terms p/(n+1), increasing, each with the two
// neighbours in F_n whose mediant it is. O(n log n) time and memory: for
// the small n that are drawn or listed (n < 2^64 - 1).
struct NewTerm {
    Fraction term;
    Fraction left;
    Fraction right;
};
std::vector<NewTerm> newterms(std::uint64_t n);

// F_n's positions for one n, 1 <= n <= maxorder (built in ~n^(2/3) time).
class Sequence {
public:
    explicit Sequence(std::uint64_t n);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    std::uint64_t order() const { return n_; }
    // |F_n| = 1 + phi(1) + ... + phi(n).
    Count size() const { return size_; }
    // The number of terms below a term of F_n: 0 for 0/1, size() - 1 for
    // 1/1. f must be a term (check() says term).
    Count rank(Fraction f) const;
    // The term of a rank; rank < size() (nothing past the last).
    std::optional<Fraction> term(Count rank) const;
    // The number of terms at most x = num/den, for any 0 <= num <= den,
    // 1 <= den <= n^2, in lowest terms or not.
    Count atmost(Count num, Count den) const;
    // The terms of ranks first to first + count - 1 (within size()), by the
    // next-term rule after one search.
    std::vector<Fraction> terms(Count first, std::size_t count) const;

private:
    class Mertens;
    std::uint64_t n_;
    std::unique_ptr<const Mertens> mertens_;
    Count size_;
};

// Consecutive terms of F_n from a term, by the next-term rule: one division
// a term. For a range's stream and a window's list.
class Walk {
public:
    // Starts at a term of F_n (any n >= 1).
    Walk(Fraction term, std::uint64_t n);
    Fraction term() const { return term_; }
    // Moves to the next term; false (and stays) at 1/1.
    bool next();

private:
    std::uint64_t n_;
    std::optional<Fraction> left_; // none at the start: the first step asks for the neighbour
    Fraction term_;
};

} // namespace cw::farey
