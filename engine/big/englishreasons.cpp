/*
 * Turns a refusal's code and numbers into an English phrase. The code picks a wording from one
 * table and the reason's numbers fill its placeholders; the hint then picks a text from a second
 * table, filled the same way and appended. The enum values serve directly as indexes, so both
 * tables must follow their enum's order, which compile-time checks enforce for the codes.
 */
#include "englishreasons.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace cw::big {

namespace {

struct Wording {
    Why code;
    std::string_view text; // {0} and {1} stand for the reason's numbers
};

// Each entry names its code, so that the table is checked against the enum
// instead of being tied to it by position alone.
constexpr Wording wordings[] = {
    {Why::empty, "empty"},
    {Why::negativesign, "a negative sign"},
    {Why::notanumber, "not a number"},
    {Why::zero, "zero"},
    {Why::zerodenominator, "a zero denominator"},
    {Why::twoslashes, "more than one slash"},
    {Why::toomanydigits, "more than {0} digits written out"},
    {Why::twointervals, "more than one \"..\""},
    {Why::endsreversed, "a first end above the second"},
    {Why::numeratorempty, "the numerator is empty"},
    {Why::numeratornotanumber, "the numerator is not a number"},
    {Why::denominatorempty, "the denominator is empty"},
    {Why::denominatornotanumber, "the denominator is not a number"},
    {Why::zeroterm, "a zero term"},
    {Why::commonfactor, "both terms are divisible by {0}"},
    {Why::toodeep, "depth {0} is beyond the limit {1} of the default mode"},
    {Why::toodeepunbounded, "depth {0} is beyond the limit {1} of --unbounded"},
    {Why::toodeepdigits, "depth of {0} digits is beyond the limit {1} of --unbounded"},
    {Why::termtoolarge, "a term above {0}, the largest of the default mode"},
    {Why::rankbeyond, "beyond the highest rank {0} of the default mode"},
    {Why::rankbeyonddepth, "at depth {0}, beyond the limit {1} of --unbounded"},
    {Why::toolong, "more than {0} characters"},
    {Why::nonebefore, "1/1 is the first: no fraction before it"},
    {Why::noneafter, "no fraction after it within the limit {0} of the default mode"},
    {Why::noneafterunbounded, "no fraction after it within the limit {0} of --unbounded"},
    {Why::aboveone, "{0}/{1} is above 1"},
    {Why::denominatorabove, "the denominator {0} is above N = {1}"},
    {Why::beyondlastrank, "beyond the last rank {0} of F_{1}"},
    {Why::rootpath, "the root's path is empty (--info writes it as -): 0b1 or rank 0 names the root"},
    {Why::nobinarydigits, "no binary digits after 0b"},
    {Why::leadingzero, "a leading zero at character {0}: an index begins with its top bit, 1"},
    {Why::notastep, "a step other than L or R at character {0}"},
    {Why::notabit, "a digit other than 0 or 1 at character {0}"},
    {Why::runwithoutcount, "a run sign without its count at character {0}"},
    {Why::zerorun, "a run of zero steps at character {0}"},
    {Why::depthabove, "depth above {0} is beyond the limit {1} of the default mode"},
    {Why::depthaboveunbounded, "depth above {0} is beyond the limit {1} of --unbounded"},
};

// Compares each entry's code with its position. A swapped pair would otherwise go unnoticed and
// give a refusal another code's words.
constexpr bool inorder()
{
    for (std::size_t i = 0; i < std::size(wordings); ++i)
        if (wordings[i].code != static_cast<Why>(i))
            return false;
    return true;
}

// Order alone is not enough: a table that lacks its last entries is still in order, but a lookup
// of the last code would then read past its end.
static_assert(std::size(wordings) == whys, "one wording per code");
static_assert(inorder(), "each code's wording at its index");

// Indexed by the value of Hint. Only the length is checked, so a change in that enum's order has
// to be repeated here. The space in front of a hint parts it from the reason, as the two are
// joined with nothing between.
constexpr std::string_view hints[] = {"", " (--unbounded has no such limit)", " (--unbounded reads up to {0})"};
static_assert(std::size(hints) == static_cast<std::size_t>(Hint::readsupto) + 1, "one wording per hint");

void append(std::string& out, const ReasonNumber& n)
{
    if (const auto* small = std::get_if<std::uint64_t>(&n)) {
        // The largest 64-bit number, 18446744073709551615, has exactly 20 digits, so to_chars has
        // room for any value and no error to report.
        char digits[20];
        const auto end = std::to_chars(digits, digits + sizeof digits, *small).ptr;
        out.append(digits, end);
        return;
    }
    out += std::get<Int>(n).get_str();
}

// The text with {0} and {1} replaced by the numbers.
void fill(std::string_view text, const ReasonNumber* numbers, std::string& out)
{
    // Each pass moves one stretch of plain text and one number to out, and drops them from the
    // view. The search therefore goes over the wording only and not over digits already written.
    for (auto at = text.find('{'); at != std::string_view::npos; at = text.find('{')) {
        out.append(text.substr(0, at));
        // The character after the brace is the index: '1' - '0' is 1. A wording may name only
        // numbers its caller passes.
        append(out, numbers[text[at + 1] - '0']);
        // The 3 is the length of a placeholder such as {0}, so an index has a single digit. In
        // "depth {0} is beyond", the brace is at 6: "depth " and the number go out, and 9
        // characters are dropped.
        text.remove_prefix(at + 3);
    }
    out.append(text);
}

} // namespace

void english(const Reason& why, std::string& out)
{
    // The array has two entries whatever the code, so a wording with one placeholder, or none,
    // leaves the rest unread.
    fill(wordings[static_cast<std::size_t>(why.code)].text, why.numbers.data(), out);
    // A hint has one number, so its texts can use {0} but not {1}. It is wrapped as a ReasonNumber
    // to let fill serve both tables.
    const ReasonNumber hintnumber {why.hintnumber};
    fill(hints[static_cast<std::size_t>(why.hint)], &hintnumber, out);
}

std::string english(const Reason& why)
{
    std::string out;
    english(why, out);
    return out;
}

} // namespace cw::big
