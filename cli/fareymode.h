#pragma once

#include "farey.h"
#include "item.h"
#include "mode.h"
#include "output.h"
#include "range.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// --farey N: an item p/q gives its rank in F_N, an item k the term of rank
// k; --info adds both neighbours and the mediant that first comes between
// the term and each; --range streams terms by the next-term rule; --count
// gives |F_N|. Read and decided here once; the text and the JSON writers
// only word the answer.
namespace cli {

// The order of --farey, 1 to cw::farey::maxorder; for other text, why not.
struct OrderText {
    std::optional<std::uint64_t> order;
    std::string why;
};
OrderText readorder(std::string_view text);

// An item as --farey reads it: a fraction (refused above 1, with a
// denominator above N, or with a common factor) or a rank (refused past the
// last).
Item readfarey(std::string_view text, const cw::farey::Sequence& farey);

// The text of an answered item, without its newline: the rank of a
// fraction, the term of a rank; with --info the description either way.
void writefarey(const FareyTerm& answer, bool wasfraction, const Mode& mode, Output& out);

// Bounds A..B of --range: ranks of F_N, A <= B, B below |F_N|.
RangeText readfareyrange(std::string_view text, const cw::farey::Sequence& farey);
void writefareyrange(const Bounds<cw::farey::Count>& range, const Mode& mode, Output& out);

// --count: |F_N| as a line (a JSON object with --json).
void writecount(const Mode& mode, Output& out);

namespace json {

// The fields of an answered --farey item after its head, each led by a
// comma: the rank and the term, with --info its neighbours and mediants
// (each left out where there is none).
void writefarey(const FareyTerm& answer, const Mode& mode, Output& out);

} // namespace json

} // namespace cli
