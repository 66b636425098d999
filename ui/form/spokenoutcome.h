#pragma once

#include "tree.h"

#include <QString>

#include <optional>

// What a screen reader says of one command besides its message: the values
// the command showed, as a sighted user reads them off the window. A typed
// fraction shows only its rank, a typed rank only its fraction, a jump or a
// tree move both; a greyed rank is said to be out of date.
class SpokenOutcome {
public:
    void fraction(cw::Fraction f) { fraction_ = f; }
    void rank(cw::Rank r)
    {
        rank_ = r;
        greyed_ = false;
    }
    void greyed()
    {
        rank_.reset();
        greyed_ = true;
    }
    // "teller 3, noemer 5, rangorde 9"; empty when nothing was shown.
    QString text() const;

private:
    std::optional<cw::Fraction> fraction_;
    std::optional<cw::Rank> rank_;
    bool greyed_ = false;
};
