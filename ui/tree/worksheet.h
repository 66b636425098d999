#pragma once

#include "blanks.h"
#include "survey.h"

#include <QString>

#include <cstdint>

class QIODevice;

// An "oefenblad": a PDF of whole rows 0 to N on A4, first the exercise (a
// title, a line for a name, what to do, the rule that builds the tree of the
// order, the rows), then the answers laid out the same way. Rows 0 to 4 are
// drawn as a tree with every edge, on a landscape page where row 4 needs its
// width; deeper rows, which no page holds as a tree at a size to write in,
// as lines of their fractions under their headings. A box is at least 14 mm
// wide, for two digits written by hand. What is asked:
// - the fractions: some left blank (few, a third or many), each of which
//   can be worked out from its parent or a child that is shown; the answers
//   have them in bold in grey boxes;
// - the ranks: every fraction shown, the headings without ranks, and under
//   the tree questions that ask a fraction's rank or the fraction at a rank;
//   the answers write every rank and the questions answered.
// The choice follows from the sheet's number, printed on every page
// (tree::blanks), so the same number gives the same sheet. The entries take
// the largest size from 20 down to 8 points that needs no more pages than
// the smallest, so the room a page has is used; black on white.
namespace worksheet {

inline constexpr int firstlastrow = 2; // the rows a sheet can end at
inline constexpr int lastlastrow = 6;
inline constexpr double boxmillimetres = 14; // a box's least width

enum class Blank : std::uint8_t {
    fractions, // the fractions of some nodes left out
    ranks, // questions about ranks under the tree
};

struct Sheet {
    int lastrow = 4;
    Blank blank = Blank::fractions;
    std::uint32_t number = 1;
    tree::Amount amount = tree::Amount::third;
};

// The sheet's title line, as on every page.
QString title(const Sheet& sheet, cw::Order order);
// The nodes a sheet of these rows asks about (blank, or in a question), as
// indices of the survey's nodes.
std::vector<int> asked(const cw::Survey& rows, const Sheet& sheet);
// Writes the sheet of `rows` (a survey of whole rows 0 to sheet.lastrow) to
// file; returns whether it was written.
bool pdf(QIODevice& file, const cw::Survey& rows, const Sheet& sheet);

} // namespace worksheet
