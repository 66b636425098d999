#pragma once

#include "bigtree.h"

#include <cstdint>
#include <memory>
#include <vector>

// The terms of a fraction's continued fraction, and a fraction from its
// terms, in subquadratic time: FLINT's expansion a chunk of terms at a time
// (so that a fraction of millions of terms is never held as one list of
// them), and the product of the terms' matrices by halves on GMP.
namespace cw::big {

class Terms {
public:
    // f: nom at least 0, denom at least 1, in lowest terms.
    explicit Terms(const Fraction& f);
    ~Terms();
    Terms(const Terms&) = delete;
    Terms& operator=(const Terms&) = delete;

    // The next term, into term; false after the last.
    bool next(Int& term);
    // The same, saturated: a term past 64 bits as 2^64 - 1.
    bool next(std::uint64_t& term);
    // The term the last next gave, at full size.
    void last(Int& term) const;

private:
    bool refill();

    struct Expansion;
    std::unique_ptr<Expansion> expansion_;
};

// The sum of f's terms (f as for Terms).
Int termsum(const Fraction& f);

// The fraction [a0; a1, ..., an] of terms fed one at a time, a0 at least 0
// and every later term at least 1; a product tree of the terms' matrices
// built as they come, so its cost is a few multiplications of the result's
// size.
class FromTerms {
public:
    void add(std::uint64_t term);
    Fraction fraction(); // the terms added so far; at least one

private:
    struct Matrix {
        Int a, b, c, d; // (a b; c d)
        std::uint64_t terms; // how many leaves it is the product of
    };
    struct Leaf {
        std::uint64_t a, b, c, d;
    };
    static void multiply(Matrix& left, const Matrix& right);
    void push(Matrix m);
    void flush();
    Leaf leaf_ {1, 0, 0, 1}; // the latest terms, while their product fits words
    std::vector<Matrix> stack_; // products of 2^k leaves, the oldest first, weights falling
};

} // namespace cw::big
