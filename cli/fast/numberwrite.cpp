/*
 * Writes numbers as zero-padded decimal text in slots of equal width and notes each one's digit
 * count, by which copy() later skips the padding. fill lets the AVX-512 form make the leading
 * slots, and putdigits makes the others one by one.
 */
#include "numberwrite.h"

#include "decimal.h"
#include "numberwrite_x86.h"

namespace cli {

namespace {

// The digits of x, the last at end - 1, with leading '0's back to end - width.
void putdigits(char* end, std::uint64_t x, std::size_t width)
{
    if constexpr (decimal::wordwise) {
        // The lowest group goes in first, at the end: 1234567890123456 puts 90123456 in the last
        // eight bytes, then 12345678 before them.
        for (std::size_t group = 0; group < width / 8; ++group, x /= 100000000) {
            const std::uint64_t digits = decimal::eightdigits(static_cast<std::uint32_t>(x % 100000000));
            std::memcpy(end - 8 * (group + 1), &digits, 8);
        }
    } else {
        for (std::size_t k = 1; k <= width; ++k, x /= 10)
            end[-static_cast<std::ptrdiff_t>(k)] = static_cast<char>('0' + x % 10);
    }
}

} // namespace

template <std::size_t Width>
void DecimalSlots<Width>::fill(const std::uint64_t* numbers, std::size_t count, cw::Isa isa)
{
    if (room_ < count) {
        room_ = count;
        text_.reset(new char[Width * (count + 1)]);
        lengths_.reset(new std::uint8_t[count]);
    }
    char* const text = text_.get();
    std::uint8_t* const lengths = lengths_.get();
    std::size_t done = 0;
    switch (isa) {
    case cw::Isa::avx512:
        if constexpr (Width == 16)
            done = write::avx512slots16(numbers, count, text, lengths);
        else
            done = write::avx512slots24(numbers, count, text, lengths);
        break;
    case cw::Isa::avx2: // no AVX2 form: it gained nothing over the portable one
    case cw::Isa::portable:
        break;
    }
    for (std::size_t i = done; i < count; ++i) {
        putdigits(text + Width * (i + 1), numbers[i], Width);
        // For 42 in a slot of 16 this is 2, so copy() starts at byte 14.
        lengths[i] = static_cast<std::uint8_t>(decimal::digitcount(numbers[i]));
    }
}

// The header declares both widths extern, so fill, defined only here, has to be instantiated here
// for its callers to link.
template class DecimalSlots<16>;
template class DecimalSlots<24>;

} // namespace cli
