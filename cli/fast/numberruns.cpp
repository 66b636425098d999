/*
 * Reads runs of digits into numbers: the vector form that isa names takes the leading runs, and
 * the word-wise reader finishes the rest.
 */
#include "numberruns.h"

#include "decimal.h"
#include "numberruns_x86.h"

namespace cli {

void readruns(const char* base, const std::int64_t* ends, const std::int64_t* lengths, std::uint64_t* values,
    std::size_t count, cw::Isa isa)
{
    static_assert(runlookahead >= decimal::slack);
    std::size_t done = 0;
    switch (isa) {
    case cw::Isa::avx512:
        done = runs::avx512(base, ends, lengths, values, count);
        break;
    case cw::Isa::avx2:
        done = runs::avx2(base, ends, lengths, values, count);
        break;
    case cw::Isa::portable:
        break;
    }
    // Of 13 runs the AVX2 form takes 12 and leaves one here; in the portable case done is still 0.
    for (std::size_t i = done; i < count; ++i) {
        const char* const end = base + ends[i];
        std::uint64_t value = 0;
        values[i] = decimal::read(end - lengths[i], end, value) ? value : notanumber;
    }
}

} // namespace cli
