#pragma once

#include "fareyname.h"
#include "orders.h"
#include "tree.h"

#include <QWidget>

class FareyPicture;
class QLabel;
class QSpinBox;

// The tree window's Farey view: F_N (N from 1 to 12, its spin box or the
// keys + and - in the picture) drawn with its Ford circles; above it the
// line about the current fraction (its rank and neighbours, or why it is not
// a term), below it the line of the terms new in F_N and the mediants they
// are; a step of N goes out as told, what it changed in words. In the
// Stern-Brocot order each term shows its row of the tree. Picks in the
// picture go out as picked; the tree window decides, as for its other views.
class FareyView : public QWidget {
    Q_OBJECT
public:
    explicit FareyView(QWidget* parent);

    void follow(cw::Fraction f);
    std::uint64_t order() const;
    void setorder(std::uint64_t n);
    // The tree window's order: the Stern-Brocot tree's, whose walk down
    // keeps a node's neighbours and makes it their mediant, shows its rows.
    void settree(cw::Order order);
    FareyPicture& picture() const { return *picture_; }
    // The two lines as a screen reader reads them ("F 5"); on the screen F_n
    // has its subscript.
    QString currentline() const;
    QString newline() const;

signals:
    void picked(cw::Fraction fraction);
    // After N changed: what changed ("F 6: nieuw 1/6, mediant van 0/1 en
    // 1/5; …"), as shown (rich text) and as spoken.
    void told(const QString& shown, const QString& spoken);

private:
    void telllines();
    // What going from order `from` to the current one changed, written so.
    QString change(std::uint64_t from, Writing writing) const;

    cw::Fraction current_ {1, 1};
    QSpinBox* order_;
    QLabel* currentline_;
    FareyPicture* picture_;
    QLabel* newline_;
    std::uint64_t shown_; // the order drawn, the one a step starts from
};
