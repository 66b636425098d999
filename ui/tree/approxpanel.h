#pragma once

#include "descentmark.h"
#include "tree.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace cw::big {
struct Fraction;
}

class ApproxModel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;

// A number's best fractions, listed as cwrank --approx --max-denominator
// lists them (fraction, rank in the order shown, difference), from a field
// that reads the number as cwrank does and a largest denominator. Enter in
// the field or the button lists; Enter on an entry or a click picks its
// fraction. A number that cannot be read is refused in cwrank's words and
// leaves the list as it was. Above the list stands the number's simplest
// fraction: of every number that rounds to it as typed, the one with the
// smallest denominator ("0,1667 is 1/6 afgerond"); its button picks it. It
// changes no fraction itself.
class ApproxPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultdenominator = 1000;
    // Each entry is a row of the list, and a number near a fraction with
    // small terms has one for nearly every denominator up to the largest
    // (1e-5 lists every 1/q from 1/50001 on), so the largest is bounded.
    static constexpr int largestdenominator = 100000;

    ApproxPanel(QWidget* parent, cw::Order order);
    ~ApproxPanel() override;

    // Lists the number read last again, in the order, up to the same
    // largest denominator.
    void setorder(cw::Order order);
    QLineEdit& field() const { return *field_; }
    QSpinBox& denominator() const { return *denominator_; }
    QListView& list() const { return *list_; }
    QPushButton& simplest() const { return *simplest_; }

signals:
    void picked(cw::Fraction fraction);
    // A number listed: its fractions that are nodes with 64-bit terms, for
    // the picture to mark.
    void listed(const std::vector<cw::Fraction>& nodes);
    // In the Stern-Brocot order, the descent to the simplest fraction (its
    // nodes with 64-bit terms), for the picture to mark; empty in the other.
    void descended(const std::vector<DescentMark>& steps);
    // A number read from the field, after its list: what was refused before
    // no longer holds.
    void numberread();
    // A number that cannot be read, or an entry that cannot be picked: why.
    void refused(const QString& why);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitlist();
    void read();
    void relist();
    void choose(int row);
    void picksimplest();
    void pick(const cw::big::Fraction& f);
    void showsimplest(const QString& typed);
    void descend();
    void announce();

    cw::Order order_;
    struct Number; // the number read last, exactly, kept out of this header with its number type
    std::unique_ptr<Number> number_;
    int maxdenominator_ = defaultdenominator;
    ApproxModel* rows_;
    QLineEdit* field_;
    QSpinBox* denominator_;
    QPushButton* simplest_;
    QListView* list_;
};
