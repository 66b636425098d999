// Writes mixed items for the cwrank benchmark: random ranks of depth 61-62
// and the fractions at other such ranks, one per line.
#include "tree.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char* argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
    std::mt19937_64 random(62);
    std::uniform_int_distribution<cw::Rank> deep(cw::maxrank / 4, cw::maxrank);
    std::string out;
    char digits[24];
    const auto append = [&](auto n) { out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr); };
    for (long i = 0; i < count; ++i) {
        const auto rank = deep(random);
        if (i % 2 == 0) {
            append(rank);
        } else {
            const auto f = cw::rank2fraction(rank);
            append(f.nom);
            out += '/';
            append(f.denom);
        }
        out += '\n';
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}
