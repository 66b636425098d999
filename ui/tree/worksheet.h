#pragma once

#include "survey.h"

#include <QString>

#include <cstdint>

class QIODevice;

// An "oefenblad": a PDF of whole rows 0 to N on A4, page 1 the exercise
// (a title, a line for a name, what to fill in, the rows with a third of
// the entries left blank), page 2 the answers (every entry, the blanked
// ones in bold). The blanks follow from the sheet's number, printed on both
// pages (tree::blanks), so the same number gives the same sheet. The rows
// are laid out as the tree window's whole rows (tree::wrap) at the largest
// size from 12 down to 8 points at which they fit one page, in black on
// white for a printer.
namespace worksheet {

inline constexpr int firstlastrow = 2; // the rows a sheet can end at
inline constexpr int lastlastrow = 6;

enum class Blank : std::uint8_t {
    fractions, // the fractions of the blanked nodes; no ranks shown
    ranks, // every fraction shown with its rank, the blanked nodes' ranks left out
};

struct Sheet {
    int lastrow = 4;
    Blank blank = Blank::fractions;
    std::uint32_t number = 1;
};

// The sheet's title line, as on both pages.
QString title(const Sheet& sheet, cw::Order order);
// Writes the sheet of `rows` (a survey of whole rows 0 to sheet.lastrow) to
// file; returns whether it was written.
bool pdf(QIODevice& file, const cw::Survey& rows, const Sheet& sheet);

} // namespace worksheet
