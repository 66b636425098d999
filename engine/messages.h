#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The status messages of the message line, and the colours they are shown
// in. Colours are laid out as 0x00BBGGRR.
namespace cw {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clSilver = 0xC0C0C0;

struct TallMsg {
    TColor color;
    std::string_view text;
};

// Indexes into msgtable; entry 0 is never shown.
enum class Msg : std::uint8_t {
    none,
    newrank, // a fraction check produced a rank
    newfraction, // a rank was turned into a fraction
    illegalfraction, // too deep, a zero term, unreadable, or a term too large
    maxrank, // rank up at the highest rank
    minrank, // rank down at rank 0
    cannotraise, // numerator or denominator up after a failed check
    lowest, // jump to the lowest rank
    highest, // jump to the highest rank
    welcome, // start
    smallestnom, // numerator down at 1
    smallestdenom, // denominator down at 1
    ranktoohigh, // a typed rank above the highest, or beyond 64 bits
    commonfactor, // the fraction is not in lowest terms
    invalidrank, // a rank text that is no number at all
};

inline constexpr std::array<TallMsg, 15> msgtable {{
    {clBlack, ""},
    {clBlack, "nieuwe rank berekend"},
    {clBlack, "nieuwe breuk berekend"},
    {clRed, "illegale breuk"},
    {clFuchsia, "maximale rank bereikt"},
    {clFuchsia, "minimale rank bereikt"},
    {clRed, "kan foute breuk niet verhogen"},
    {clBlue, "laagste rangorde"},
    {clBlue, "hoogste rangorde"},
    {clBlack, "welkom..."},
    {clFuchsia, "kleinste teller bereikt"},
    {clFuchsia, "kleinste noemer bereikt"},
    {clRed, "te hoge rangorde"},
    {clRed, "gemeenschappelijke factor"},
    {clRed, "ongeldige rangorde"},
}};

constexpr const TallMsg& message(Msg m)
{
    return msgtable[static_cast<std::size_t>(m)];
}

} // namespace cw
