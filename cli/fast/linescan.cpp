/*
 * Turns a block of text into offset lists of its newlines and slashes, with the number of slashes
 * ahead of each newline. scanlines makes room, lets a vector form take the whole 64-byte words
 * where isa names one, hands the words left over to portableplaces, and walks the last bytes
 * singly. These stages append through the same running counts, so they must go in text order.
 */
#include "linescan.h"

#include "linemarks.h"

#include <bit>
#include <cstring>

namespace cli {

namespace {

// The marks of one byte value in eight bytes read as a word, lowest byte
// first: 0x80 in each byte equal to it (exactly: no borrow runs between
// bytes), then those eight bits gathered into one byte by a multiplication
// whose partial products never overlap.
std::uint64_t bytemarks(std::uint64_t word, std::uint64_t byte)
{
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t x = word ^ (byte * 0x0101010101010101);
    // Adding 0x7F to a byte's low seven bits carries into its top bit unless they are all zero,
    // and the sum, at most 0xFE, stays within the byte; so only a zero byte of x, a match, ends as
    // 0x80.
    const std::uint64_t zero = ~(((x & low7) + low7) | x | low7);
    // A match in byte 3 is bit 31; the multiplier's bit 28 lifts it to bit 59, and the shift
    // leaves bit 3.
    return (zero * 0x0002040810204081) >> 56;
}

// The same as the vector forms, eight bytes at a time, for the words from
// counts.words on.
void portableplaces(const char* text, std::size_t words, std::uint32_t* newlines, std::uint32_t* slashesbefore,
    std::uint32_t* slashes, marks::Counts& counts)
{
    for (std::size_t i = counts.words; i < words; ++i) {
        for (std::size_t part = 0; part < 8; ++part) {
            std::uint64_t word;
            std::memcpy(&word, text + 64 * i + 8 * part, 8);
            if constexpr (std::endian::native == std::endian::big)
                word = __builtin_bswap64(word);
            const std::size_t base = 64 * i + 8 * part;
            const std::uint64_t slashmarks = bytemarks(word, '/');
            // Newlines go before this part's slashes, while counts.slashes still holds only those
            // of earlier parts. In "a/b\n" the newline is bit 3, the mask below it is 7, and the
            // slash at bit 1 is counted.
            for (std::uint64_t marks = bytemarks(word, '\n'); marks != 0; marks &= marks - 1) {
                const int bit = std::countr_zero(marks);
                newlines[counts.newlines] = static_cast<std::uint32_t>(base + static_cast<std::size_t>(bit));
                slashesbefore[counts.newlines++] = static_cast<std::uint32_t>(counts.slashes
                    + static_cast<std::size_t>(std::popcount(slashmarks & ((std::uint64_t {1} << bit) - 1))));
            }
            for (std::uint64_t marks = slashmarks; marks != 0; marks &= marks - 1)
                slashes[counts.slashes++]
                    = static_cast<std::uint32_t>(base + static_cast<std::size_t>(std::countr_zero(marks)));
        }
    }
    counts.words = words;
}

} // namespace

std::size_t scanlines(std::string_view text, Lines& lines, cw::Isa isa)
{
    const std::size_t whole = text.size() / 64;
    lines.text = text;
    // The vector forms write four entries from the current count even when no bit is set, hence
    // four more than one per byte.
    if (lines.room < text.size() + 4) {
        lines.room = text.size() + 4;
        lines.newlines.reset(new std::uint32_t[lines.room]);
        lines.slashesbefore.reset(new std::uint32_t[lines.room]);
        lines.slashes.reset(new std::uint32_t[lines.room]);
    }
    std::uint32_t* const newlines = lines.newlines.get();
    std::uint32_t* const slashesbefore = lines.slashesbefore.get();
    std::uint32_t* const slashes = lines.slashes.get();
    marks::Counts counts;
    switch (isa) {
    case cw::Isa::avx512:
        counts = marks::avx512(text.data(), whole, newlines, slashesbefore, slashes);
        break;
    case cw::Isa::avx2:
        counts = marks::avx2(text.data(), whole, newlines, slashesbefore, slashes);
        break;
    case cw::Isa::portable:
        break;
    }
    portableplaces(text.data(), whole, newlines, slashesbefore, slashes, counts);
    for (std::size_t i = 64 * whole; i < text.size(); ++i) {
        if (text[i] == '\n') {
            newlines[counts.newlines] = static_cast<std::uint32_t>(i);
            slashesbefore[counts.newlines++] = static_cast<std::uint32_t>(counts.slashes);
        }
        if (text[i] == '/')
            slashes[counts.slashes++] = static_cast<std::uint32_t>(i);
    }
    slashes[counts.slashes] = Lines::noslash;
    lines.count = counts.newlines;
    // For "1/2\n3" this is 4: the 3 has no newline yet and is not counted as a line.
    return lines.count == 0 ? 0 : newlines[lines.count - 1] + 1;
}

} // namespace cli
