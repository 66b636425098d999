#pragma once

#include "survey.h"

#include <QScrollArea>
#include <QStringList>

#include <optional>

class QLabel;
class BitsLabel;

// The tree window's line of the rank's secret: the index (rank + 1) written
// in binary, each letter of the path from the root under its bit, and the
// sum from the index to the rank ("index in binair 1 0 1 0 = 10" over "pad
// L R L rangorde 10 − 1 = 9"). A path longer than cw::longestbits steps,
// two past the deepest with a rank (cw::maxdepth), is written a run a column
// ("1×999998" over "R×999998"), long before the fraction's line writes runs
// (cw::longestletters); in Bird's and Drib's trees, whose runs are single
// steps, that is still a column a step, and past cw::longestalternation
// steps the path is left out. It scrolls sideways where the bits are wider
// than the window; a Tab stop, where Left and Right scroll it and a screen
// reader reads the two rows as one line.
class BitLine : public QScrollArea {
    Q_OBJECT
public:
    explicit BitLine(QWidget* parent);

    // The bits of the survey's node; nothing for a fraction with a zero term.
    void follow(const cw::Survey& survey);
    // The rows as shown, a cell an entry: the caption, the bits (or runs)
    // and the value; the caption, the letters (none under the root's 1) and
    // the rank.
    QStringList top() const { return top_; }
    QStringList bottom() const { return bottom_; }
    // The line a screen reader reads.
    QString spoken() const;
    QLabel& label() const;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitrows();

    BitsLabel* label_;
    QStringList top_;
    QStringList bottom_;
};
