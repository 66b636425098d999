/*
 * Scales a quotient by a power of ten until its whole part has three digits, then rounds once by
 * the exact remainder.
 */
#include "scientific.h"

namespace cw::big {

namespace {

Int power10(long exponent)
{
    Int p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return p;
}

} // namespace

std::string scientific(const Int& nom, const Int& denom)
{
    if (nom == 0)
        return "0";
    const Int size = abs(nom);
    // A first guess of the exponent from the lengths, then exactly: the
    // digits are size / denom * 10^(2 - exponent), from 100 to 999.
    long exponent = static_cast<long>(mpz_sizeinbase(size.get_mpz_t(), 10))
        - static_cast<long>(mpz_sizeinbase(denom.get_mpz_t(), 10));
    Int digits, rest, scaled;
    for (;;) {
        // For 2/3 the guess is 0 and 200/3 gives 66, too few digits; exponent -1 gives 2000/3 =
        // 666, rest 2, which rounds to +6.67e-1.
        const long shift = 2 - exponent;
        const Int top = shift >= 0 ? Int(size * power10(shift)) : size;
        scaled = shift >= 0 ? denom : Int(denom * power10(-shift));
        mpz_tdiv_qr(digits.get_mpz_t(), rest.get_mpz_t(), top.get_mpz_t(), scaled.get_mpz_t());
        if (digits >= 1000)
            ++exponent;
        else if (digits < 100)
            --exponent;
        else
            break;
    }
    // Twice the remainder against the divisor tells which side of a half it is; a tie moves only
    // odd digits, so 1005/1000 stays +1.00e+0.
    const int half = cmp(2 * rest, scaled);
    if (half > 0 || (half == 0 && mpz_odd_p(digits.get_mpz_t())))
        ++digits;
    // Rounding 999 up makes a fourth digit, so the exponent takes it.
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }
    const std::string d = digits.get_str();
    std::string text(1, nom < 0 ? '-' : '+');
    text.append({d[0], '.', d[1], d[2], 'e', exponent < 0 ? '-' : '+'});
    text.append(std::to_string(exponent < 0 ? -exponent : exponent));
    return text;
}

} // namespace cw::big
