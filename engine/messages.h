#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

namespace detail {

struct MsgEntry {
    Msg msg;
    TallMsg shown;
};

// Each entry names its message, so that the table is checked against the
// enum below instead of being tied to it by position alone.
inline constexpr MsgEntry msgentries[] = {
    {Msg::none, {clBlack, ""}},
    {Msg::newrank, {clBlack, "nieuwe rank berekend"}},
    {Msg::newfraction, {clBlack, "nieuwe breuk berekend"}},
    {Msg::illegalfraction, {clRed, "illegale breuk"}},
    {Msg::maxrank, {clFuchsia, "maximale rank bereikt"}},
    {Msg::minrank, {clFuchsia, "minimale rank bereikt"}},
    {Msg::cannotraise, {clRed, "kan foute breuk niet verhogen"}},
    {Msg::lowest, {clBlue, "laagste rangorde"}},
    {Msg::highest, {clBlue, "hoogste rangorde"}},
    {Msg::welcome, {clBlack, "welkom..."}},
    {Msg::smallestnom, {clFuchsia, "kleinste teller bereikt"}},
    {Msg::smallestdenom, {clFuchsia, "kleinste noemer bereikt"}},
    {Msg::ranktoohigh, {clRed, "te hoge rangorde"}},
    {Msg::commonfactor, {clRed, "gemeenschappelijke factor"}},
    {Msg::invalidrank, {clRed, "ongeldige rangorde"}},
};

// How many messages there are, the last one's index plus one. Every message
// is named in the switch, which has no default, so that a message added to
// the enum fails to compile until it is counted here.
constexpr std::size_t msgcount(Msg any)
{
    switch (any) {
    case Msg::none:
    case Msg::newrank:
    case Msg::newfraction:
    case Msg::illegalfraction:
    case Msg::maxrank:
    case Msg::minrank:
    case Msg::cannotraise:
    case Msg::lowest:
    case Msg::highest:
    case Msg::welcome:
    case Msg::smallestnom:
    case Msg::smallestdenom:
    case Msg::ranktoohigh:
    case Msg::commonfactor:
    case Msg::invalidrank:
        break;
    }
    return static_cast<std::size_t>(Msg::invalidrank) + 1;
}

constexpr bool inorder()
{
    for (std::size_t i = 0; i < std::size(msgentries); ++i)
        if (msgentries[i].msg != static_cast<Msg>(i))
            return false;
    return true;
}

static_assert(std::size(msgentries) == msgcount(Msg::none), "one entry per message");
static_assert(inorder(), "each message's entry at its index");

} // namespace detail

// The entries by index, as the message line shows them.
inline constexpr std::array<TallMsg, std::size(detail::msgentries)> msgtable = [] {
    std::array<TallMsg, std::size(detail::msgentries)> table {};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = detail::msgentries[i].shown;
    return table;
}();

constexpr const TallMsg& message(Msg m)
{
    return msgtable[static_cast<std::size_t>(m)];
}

} // namespace cw
