#pragma once

#include "bigtree.h"
#include "output.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The pieces every --json object is made of. Every integer is a JSON number
// of its exact digits, however large: a reader that holds numbers as
// doubles (jq 1.6) rounds those above 2^53, one that holds integers
// exactly (Python's json) reads them whole. Text passes through as UTF-8
// where it is valid; every other byte, and every control character, is
// escaped as \u00XX, so that the output is valid JSON (and UTF-8) for any
// input.
namespace cli::json {

void string(Output& out, std::string_view text);
void number(Output& out, std::uint64_t n);
void number(Output& out, const cw::big::Int& n);
// ,"rank":..,"numerator":..,"denominator":.. of a node on 64-bit terms.
void terms(Output& out, std::uint64_t rank, std::uint64_t numerator, std::uint64_t denominator);
// An integer already in decimal digits, as a number.
void digits(Output& out, std::string_view decimal);
// ,"name": before a field's value.
void key(Output& out, std::string_view name);

// The fields every object of an item begins with, in one layout for every
// mode: where it came from ("line", "argument" or "range") and its number
// there, its text (with item_cut true when only its start is given), and
// what it was read as.
struct Head {
    std::string_view source;
    std::uint64_t number;
    std::string_view item;
    bool cut;
    std::string_view readas;
};
// Opens the object with the head's fields; the caller closes it.
void head(Output& out, const Head& h);

} // namespace cli::json
