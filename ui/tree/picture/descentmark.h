#pragma once

#include "tree.h"

#include <QString>

// A node of a number's Stern-Brocot descent to its simplest fraction, with
// the interval the search has narrowed to on reaching it, as written: what
// the number panel hands the picture to mark.
struct DescentMark {
    cw::Fraction node;
    QString between;
};
