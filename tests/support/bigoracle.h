#pragma once

// Independent answers for the trees on big numbers: one plain step
// per path bit on GMP numbers, walking the Calkin-Wilf tree by its child
// rules and the Stern-Brocot tree by mediants. Nothing here calls the code
// under test; it is slow on purpose and meant for ranks of a few thousand bits.

#include <gmpxx.h>

#include <string>
#include <utility>
#include <vector>

namespace bigoracle {

struct Fraction {
    mpz_class nom;
    mpz_class denom;
    std::string text() const { return nom.get_str() + "/" + denom.get_str(); }
};

// The path bits of a rank, from the root down ("" for the root).
inline std::string path(const mpz_class& rank)
{
    return mpz_class(rank + 1).get_str(2).substr(1);
}

inline mpz_class rankofpath(const std::string& path)
{
    return mpz_class("1" + path, 2) - 1;
}

inline Fraction cwfraction(const mpz_class& rank)
{
    Fraction f {1, 1};
    for (const char bit : path(rank)) {
        if (bit == '1')
            f.nom += f.denom;
        else
            f.denom += f.nom;
    }
    return f;
}

// For a fraction in lowest terms with both terms positive.
inline mpz_class cwrank(Fraction f)
{
    std::string reversed;
    while (f.nom != f.denom) {
        if (f.nom > f.denom) {
            reversed += '1';
            f.nom -= f.denom;
        } else {
            reversed += '0';
            f.denom -= f.nom;
        }
    }
    return rankofpath(std::string(reversed.rbegin(), reversed.rend()));
}

inline Fraction sbfraction(const mpz_class& rank)
{
    Fraction low {0, 1};
    Fraction high {1, 0};
    Fraction mid {1, 1};
    for (const char bit : path(rank)) {
        (bit == '1' ? low : high) = mid;
        mid = {low.nom + high.nom, low.denom + high.denom};
    }
    return mid;
}

inline mpz_class sbrank(const Fraction& f)
{
    Fraction low {0, 1};
    Fraction high {1, 0};
    Fraction mid {1, 1};
    std::string path;
    while (mid.nom != f.nom || mid.denom != f.denom) {
        const bool right = f.nom * mid.denom > mid.nom * f.denom;
        path += right ? '1' : '0';
        (right ? low : high) = mid;
        mid = {low.nom + high.nom, low.denom + high.denom};
    }
    return rankofpath(path);
}

// The continued fraction of nom/denom, both positive, by Euclid's
// divisions one at a time.
inline std::vector<mpz_class> continuedfraction(mpz_class nom, mpz_class denom)
{
    std::vector<mpz_class> terms;
    while (denom != 0) {
        mpz_class term, rest;
        mpz_fdiv_qr(term.get_mpz_t(), rest.get_mpz_t(), nom.get_mpz_t(), denom.get_mpz_t());
        terms.push_back(std::move(term));
        nom = std::move(denom);
        denom = std::move(rest);
    }
    return terms;
}

} // namespace bigoracle
