// The yardstick for cwrank --simplest on big decimals: reads one decimal
// ("0.1667", digits and one point) from standard input and writes what
// cwrank --simplest writes for it, "p/q rank lo..hi", on FLINT alone: its
// simplest fraction between the two ends, its continued fraction for the
// depth and the Calkin-Wilf rank (written while the depth is within the
// limit given, "-" past it). A bench tool only; no test uses it.
// Usage: flint_simplest [depth limit, 62 unless given] <decimal
#include <flint/fmpq.h>
#include <flint/fmpz_vec.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

void writefraction(const fmpq_t q)
{
    fmpz_fprint(stdout, fmpq_numref(q));
    std::fputc('/', stdout);
    fmpz_fprint(stdout, fmpq_denref(q));
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned long limit = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 62;
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const auto point = text.find('.');
    const std::string digits = point == std::string::npos ? text : text.substr(0, point) + text.substr(point + 1);
    const unsigned long places = point == std::string::npos ? 0 : text.size() - point - 1;

    // [x - h, x + h] with x = N / 10^places and h half a unit of the last place.
    fmpz_t n, scale;
    fmpz_init(n);
    fmpz_init(scale);
    fmpz_set_str(n, digits.c_str(), 10);
    fmpz_set_ui(scale, 10);
    fmpz_pow_ui(scale, scale, places);
    fmpz_mul_2exp(scale, scale, 1);
    fmpz_mul_2exp(n, n, 1);
    fmpq_t lo, hi, mid, rem;
    fmpq_init(lo);
    fmpq_init(hi);
    fmpq_init(mid);
    fmpq_init(rem);
    fmpz_sub_ui(fmpq_numref(lo), n, 1);
    fmpz_set(fmpq_denref(lo), scale);
    fmpq_canonicalise(lo);
    fmpz_add_ui(fmpq_numref(hi), n, 1);
    fmpz_set(fmpq_denref(hi), scale);
    fmpq_canonicalise(hi);
    fmpq_simplest_between(mid, lo, hi);

    // The terms, enough for any fraction of this size, and the depth.
    const slong room = 2 * (fmpz_bits(fmpq_numref(mid)) + fmpz_bits(fmpq_denref(mid))) + 2;
    fmpz* terms = _fmpz_vec_init(room);
    const slong count = fmpq_get_cfrac(terms, rem, mid, room);
    fmpz_t depth;
    fmpz_init(depth);
    for (slong i = 0; i < count; ++i)
        fmpz_add(depth, depth, terms + i);
    fmpz_sub_ui(depth, depth, 1);

    writefraction(mid);
    std::fputc(' ', stdout);
    if (fmpz_cmp_ui(depth, limit) <= 0) {
        // The terms are the path's runs from the bottom up, ones first, the
        // last one short, written a word at a time.
        std::vector<ulong> words(fmpz_get_ui(depth) / FLINT_BITS + 1);
        ulong at = 0;
        for (slong i = 0; i < count; ++i) {
            const ulong end = at + fmpz_get_ui(terms + i) - (i + 1 == count ? 1 : 0);
            for (; i % 2 == 0 && at < end; at = (at / FLINT_BITS + 1) * FLINT_BITS)
                words[at / FLINT_BITS] |= (end - at >= FLINT_BITS - at % FLINT_BITS ? ~0UL : (1UL << (end - at)) - 1)
                    << (at % FLINT_BITS);
            at = end;
        }
        words[at / FLINT_BITS] |= 1UL << (at % FLINT_BITS);
        fmpz_t index;
        fmpz_init(index);
        fmpz_set_ui_array(index, words.data(), static_cast<slong>(words.size()));
        fmpz_sub_ui(index, index, 1);
        fmpz_fprint(stdout, index);
        fmpz_clear(index);
    } else {
        std::fputc('-', stdout);
    }
    std::fputc(' ', stdout);
    writefraction(lo);
    std::fputs("..", stdout);
    writefraction(hi);
    std::fputc('\n', stdout);
    return 0;
}
