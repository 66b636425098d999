#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// The one way a long path is written a run of equal steps at a time, in
// cwrank's paths, bits and descents and in the tree window's bit line: a
// run as its step's mark, the run sign and its length ("R×7", "1×7"), a
// path's runs a space apart ("R×7111623404 L×2"). Lengths of any number
// type: digits(out, n) appends n's decimal text.
namespace cw {

// The sign between a run's step and its count, in UTF-8.
inline constexpr std::string_view runsign = "\u00d7";

// A 64-bit number's digits, without a string of their own.
inline void appendnumber(std::string& out, std::uint64_t n)
{
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

template <typename Length, typename Digits>
void appendrun(std::string& out, char mark, const Length& length, Digits digits)
{
    out += mark;
    out += runsign;
    digits(out, length);
}

// One run on its own, as the bit line writes one a column.
inline std::string runtext(char mark, std::uint64_t length)
{
    std::string out;
    appendrun(out, mark, length, appendnumber);
    return out;
}

// Each of `runs` (elements with a `length`), its step's mark as mark(run)
// gives it.
template <typename Runs, typename Mark, typename Digits>
void appendruns(std::string& out, const Runs& runs, Mark mark, Digits digits)
{
    for (bool first = true; const auto& run : runs) {
        if (!first)
            out += ' ';
        first = false;
        appendrun(out, mark(run), run.length, digits);
    }
}

} // namespace cw
