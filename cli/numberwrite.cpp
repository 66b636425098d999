/*
 * Hands the numbers to the vector form for isa, which moves out past what it wrote, then finishes
 * one number at a time.
 */
#include "numberwrite.h"

#include "decimal.h"
#include "numberwrite_x86.h"

namespace cli {

char* writenumbers(char* out, const std::uint64_t* numbers, const char* separators, std::size_t count, cw::Isa isa)
{
    static_assert(writeslack >= decimal::slack);
    std::size_t done = 0;
    switch (isa) {
    case cw::Isa::avx512:
        done = write::avx512(out, numbers, separators, count);
        break;
    case cw::Isa::avx2:
        done = write::avx2(out, numbers, separators, count);
        break;
    case cw::Isa::portable:
        break;
    }
    // Ten numbers under avx2 on x86-64 leave done at 8, so two remain here; portable starts at 0.
    for (std::size_t i = done; i < count; ++i) {
        out = decimal::write(out, numbers[i]);
        *out++ = separators[i];
    }
    return out;
}

} // namespace cli
