#pragma once

#include "blanks.h"
#include "tree.h"

#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

// A Farey "oefenblad": a PDF on A4, first the exercise (a title, a line for
// a name, what to do, the terms of F_N in boxes at least 14 mm wide with
// some left blank, then a line for each pair of neighbours a/b, c/d to
// check that bc - ad = 1), then the answers laid out the same way, the
// blanks filled in bold in grey boxes and every line worked out. A blank
// never stands beside another blank, nor at 0/1 or 1/1, so each is the
// mediant of its two shown neighbours. The sheet's number, printed on every
// page, chooses the blanks: the same number gives the same sheet.
namespace fareysheet {

inline constexpr std::uint64_t lowest = 4; // the orders a sheet can have
inline constexpr std::uint64_t highest = 8;

struct Sheet {
    std::uint64_t order = 5;
    std::uint32_t number = 1;
    tree::Amount amount = tree::Amount::third;
};

QString title(const Sheet& sheet);
// The ranks in F_N of the terms left blank, increasing; none outside lowest to highest.
std::vector<std::size_t> blanks(const Sheet& sheet);
// Writes the sheet to file, lowest <= sheet.order <= highest; returns whether it was written.
bool pdf(QIODevice& file, const Sheet& sheet);

} // namespace fareysheet
