/*
 * Binds FLINT's functions at run time and wraps its rational type so that it converts from and to
 * GMP fractions and frees itself. The first use of calls opens the library and fills a table of
 * pointers, which later uses share. Making a Rational from a Fraction goes through calls, so it
 * may be what loads the library, and may throw.
 */
#include "flintlib.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace cw::big::flint {

namespace {

// The cast takes its type from the field being filled, so a field's signature in Calls has to
// match the FLINT function of that name.
template <typename Pointer> void find(void* library, const char* name, Pointer& to)
{
    void* symbol = dlsym(library, name);
    if (!symbol)
        throw std::runtime_error(std::string("FLINT lacks ") + name);
    to = reinterpret_cast<Pointer>(symbol);
}

Calls load()
{
    void* library = dlopen(RANGORDE_FLINT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(std::string("cannot load FLINT: ") + dlerror());
    Calls c {};
    find(library, "fmpz_set_mpz", c.setmpz);
    find(library, "fmpz_get_mpz", c.getmpz);
    find(library, "_fmpz_clear_mpz", c.clearmpz);
    find(library, "fmpz_bits", c.bits);
    find(library, "fmpz_abs_fits_ui", c.absfitsui);
    find(library, "fmpz_get_ui", c.getui);
    find(library, "_fmpz_vec_init", c.vecinit);
    find(library, "_fmpz_vec_clear", c.vecclear);
    find(library, "fmpq_get_cfrac", c.getcfrac);
    find(library, "fmpq_inv", c.inv);
    find(library, "fmpq_simplest_between", c.simplestbetween);
    find(library, "flint_cleanup", c.cleanup);
    return c; // the library stays loaded until the program ends
}

// A small value sits in the fmpz itself and owns nothing; only one held as an mpz has memory to
// give back.
void clear(fmpz_t f)
{
    if (COEFF_IS_MPZ(*f))
        calls().clearmpz(*f);
}

} // namespace

const Calls& calls()
{
    // Initialised once even when threads arrive together; if load throws, the next call tries
    // again.
    static const Calls loaded = load();
    // FLINT keeps a thread's cleared numbers for reuse and never frees them
    // itself: a worker of cwrank's pipeline would leave them behind.
    struct Cleanup {
        ~Cleanup() { loaded.cleanup(); }
    };
    thread_local const Cleanup cleanup;
    return loaded;
}

Rational::Rational()
{
    *fmpq_numref(value_) = 0;
    *fmpq_denref(value_) = 1;
}

Rational::Rational(const Fraction& f)
    : Rational()
{
    calls().setmpz(fmpq_numref(value_), f.nom.get_mpz_t());
    calls().setmpz(fmpq_denref(value_), f.denom.get_mpz_t());
}

Rational::~Rational()
{
    clear(fmpq_numref(value_));
    clear(fmpq_denref(value_));
}

Fraction Rational::fraction() const
{
    Fraction f;
    calls().getmpz(f.nom.get_mpz_t(), fmpq_numref(value_));
    calls().getmpz(f.denom.get_mpz_t(), fmpq_denref(value_));
    return f;
}

} // namespace cw::big::flint
