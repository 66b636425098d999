#pragma once

#include "batch.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// The decimal text of many numbers made at once, for the batch's result
// lines, then copied out one number at a time: each number's digits lie,
// with leading '0's, in a slot of Width bytes (16 for numbers below 10^16,
// as every term of a fraction within the window's limits is; 24 for any),
// beside its digit count. The AVX-512 form turns eight numbers at a time
// into three or two groups of eight digits in vectors; elsewhere (AVX2
// included, whose vectors gained nothing here) the digits are made one
// number after another, eight at a time.
// A block's numbers are all made before any is copied, so that a copy never
// waits for the vector stores that made its slot.
namespace cli {

// How many bytes past the end of a copy copy() may write.
inline constexpr std::size_t copyslack = 24;

template <std::size_t Width> class DecimalSlots {
public:
    static_assert(Width == 16 || Width == 24);

    // Makes the text of numbers[0, count), each below 10^16 for Width 16.
    // isa is one of cw::supportedisas(); every one makes the same.
    void fill(const std::uint64_t* numbers, std::size_t count, cw::Isa isa);

    // Writes the digits of number i at out, which has room for copyslack
    // bytes more than they take; returns their end.
    char* copy(char* out, std::size_t i) const
    {
        const std::size_t length = lengths_[i];
        std::memcpy(out, text_.get() + Width * i + Width - length, Width);
        return out + length;
    }

private:
    // Grown, never shrunk; Width bytes after the last slot, which its copy reads.
    std::unique_ptr<char[]> text_;
    std::unique_ptr<std::uint8_t[]> lengths_;
    std::size_t room_ = 0;
};

extern template class DecimalSlots<16>;
extern template class DecimalSlots<24>;

} // namespace cli
