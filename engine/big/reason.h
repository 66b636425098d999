#pragma once

#include "bigtree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

// Why a number, a fraction or a rank is refused: a code and the numbers that
// decide, with no words. cwrank words a reason in English (englishreasons.h),
// the windows in Dutch; neither reads the other's words back.
namespace cw::big {

enum class Why : std::uint8_t {
    empty, // nothing but white space
    negativesign, // a minus before a digit
    notanumber, // any other unreadable text
    zero, // a number that is zero
    zerodenominator, // a fraction whose denominator is zero
    twoslashes, // more than one '/'
    toomanydigits, // {limit}: a decimal number whose terms would have more digits
    twointervals, // more than one ".."
    endsreversed, // an interval whose first end lies above its second
    numeratorempty, // a fraction's numerator, empty
    numeratornotanumber, // a fraction's numerator, unreadable
    denominatorempty, // a fraction's denominator, empty
    denominatornotanumber, // a fraction's denominator, unreadable
    zeroterm, // a fraction with a zero term (where 0/1 is no node)
    commonfactor, // {factor}: a fraction not in lowest terms
    toodeep, // {depth, limit}: a fraction deeper than the default mode goes
    toodeepunbounded, // {depth, limit}: a fraction deeper than --unbounded goes
    toodeepdigits, // {digits of the depth, limit}: the same, its depth too long to write
    termtoolarge, // {largest}: a term beyond the default mode's 64 bits
    rankbeyond, // {highest rank}: a rank above the default mode's highest
    rankbeyonddepth, // {depth, limit}: a rank deeper than --unbounded goes
    toolong, // {limit}: an item of more characters than the mode reads
    nonebefore, // the step back from the first node
    noneafter, // {limit}: the step on from the default mode's last node
    noneafterunbounded, // {limit}: the step on from --unbounded's last node
    aboveone, // {numerator, denominator}: a fraction above 1, no Farey term
    denominatorabove, // {denominator, N}: a denominator above the Farey order
    beyondlastrank, // {last rank, N}: a rank beyond the last of F_N
    rootpath, // a path item "-", where the root's path is empty
    nobinarydigits, // "0b" with no digits after it
    leadingzero, // {character}: bits that begin with 0, not the top bit
    notastep, // {character}: a path's mark other than L or R
    notabit, // {character}: bits' mark other than 0 or 1
    runwithoutcount, // {character}: a run sign with no count after it
    zerorun, // {character}: a run of zero steps
    depthabove, // {largest, limit}: a path whose runs add up past 64 bits, in the default mode
    depthaboveunbounded, // {largest, limit}: the same under --unbounded
};

// What may follow a reason: that --unbounded has no such limit, or how far
// --unbounded reads ({limit}).
enum class Hint : std::uint8_t { none, nolimit, readsupto };

// A number of a reason: 64-bit where it fits, as nearly all do.
using ReasonNumber = std::variant<std::uint64_t, Int>;

struct Reason {
    Why code;
    std::array<ReasonNumber, 2> numbers {}; // as the code's comment names them
    Hint hint = Hint::none;
    std::uint64_t hintnumber = 0; // Hint::readsupto's limit
};

// How many codes there are. Every code is named in the switch, which has no
// default, so that a code added to the enum fails to compile until it is
// counted here, and then each table's check names it.
constexpr std::size_t whycount(Why any)
{
    switch (any) {
    case Why::empty:
    case Why::negativesign:
    case Why::notanumber:
    case Why::zero:
    case Why::zerodenominator:
    case Why::twoslashes:
    case Why::toomanydigits:
    case Why::twointervals:
    case Why::endsreversed:
    case Why::numeratorempty:
    case Why::numeratornotanumber:
    case Why::denominatorempty:
    case Why::denominatornotanumber:
    case Why::zeroterm:
    case Why::commonfactor:
    case Why::toodeep:
    case Why::toodeepunbounded:
    case Why::toodeepdigits:
    case Why::termtoolarge:
    case Why::rankbeyond:
    case Why::rankbeyonddepth:
    case Why::toolong:
    case Why::nonebefore:
    case Why::noneafter:
    case Why::noneafterunbounded:
    case Why::aboveone:
    case Why::denominatorabove:
    case Why::beyondlastrank:
    case Why::rootpath:
    case Why::nobinarydigits:
    case Why::leadingzero:
    case Why::notastep:
    case Why::notabit:
    case Why::runwithoutcount:
    case Why::zerorun:
    case Why::depthabove:
    case Why::depthaboveunbounded:
        break;
    }
    return static_cast<std::size_t>(Why::depthaboveunbounded) + 1;
}
inline constexpr std::size_t whys = whycount(Why::empty);

} // namespace cw::big
