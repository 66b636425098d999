#pragma once

#include "bigtree.h"

#include <flint/fmpq.h>

// FLINT, loaded when a big number first needs it: linked, its library and
// the ones it pulls in (NTL and the shared C++ runtime among them) cost every
// start of cwrank 15 to 20 ms of relocations, five times cwrank's whole start.
// Only the calls below are used, through pointers; the header's inline
// helpers that call into the library are not.
namespace cw::big::flint {

struct Calls {
    void (*setmpz)(fmpz_t, const mpz_t);
    void (*getmpz)(mpz_t, const fmpz_t);
    void (*clearmpz)(fmpz);
    flint_bitcnt_t (*bits)(const fmpz_t);
    int (*absfitsui)(const fmpz_t);
    mp_limb_t (*getui)(const fmpz_t);
    fmpz* (*vecinit)(slong);
    void (*vecclear)(fmpz*, slong);
    slong (*getcfrac)(fmpz*, fmpq_t, const fmpq_t, slong);
    void (*inv)(fmpq_t, const fmpq_t);
    void (*simplestbetween)(fmpq_t, const fmpq_t, const fmpq_t);
    void (*cleanup)();
};

// The calls, the library loaded on the first use; throws std::runtime_error
// when it cannot be. Each thread that calls gives FLINT's cache of its
// numbers back when it ends.
const Calls& calls();

// An fmpq_t that clears itself.
class Rational {
public:
    Rational();
    explicit Rational(const Fraction& f);
    ~Rational();
    Rational(const Rational&) = delete;
    Rational& operator=(const Rational&) = delete;

    fmpq* get() { return value_; }
    const fmpq* get() const { return value_; }
    Fraction fraction() const;

private:
    fmpq_t value_;
};

} // namespace cw::big::flint
